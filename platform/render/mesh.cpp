#include "platform/render/mesh.h"

namespace platform {

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    colors.clear();
    ++clearCount;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    Bounds box(vertices.front(), Vector3::zero());
    for (const Vector3& v : vertices) box.Encapsulate(v);
    bounds = box;
}

}  // namespace platform
