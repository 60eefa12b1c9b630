#include "platform/render/mesh.h"

#include <cstddef>

namespace platform {

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    colors.clear();
    normals.clear();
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

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    const std::size_t n = vertices.size();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto a = static_cast<std::size_t>(triangles[t]);
        const auto b = static_cast<std::size_t>(triangles[t + 1]);
        const auto c = static_cast<std::size_t>(triangles[t + 2]);
        if (a >= n || b >= n || c >= n) continue;
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& normal : normals) normal = normal.normalized();
}

}  // namespace platform
