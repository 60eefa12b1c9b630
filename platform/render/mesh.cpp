/*
 * Empties mesh arrays and derives bounds and normals from them. Neither is refreshed by edits, so
 * call the Recalculate methods after changing vertices or triangles; Clear leaves the bounds as
 * they were.
 */
#include "platform/render/mesh.h"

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
    // Starts at the first vertex rather than the origin, so vertices from x = 5 to 7 do not give a
    // box reaching back to 0.
    Bounds box(vertices.front(), Vector3::zero());
    for (const Vector3& v : vertices) box.Encapsulate(v);
    bounds = box;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    const std::size_t count = vertices.size();
    // An incomplete last triple is left out: 7 indices make two triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A negative index becomes a huge unsigned value, so the one comparison with count catches
        // it too.
        const auto a = static_cast<std::size_t>(triangles[i]);
        const auto b = static_cast<std::size_t>(triangles[i + 1]);
        const auto c = static_cast<std::size_t>(triangles[i + 2]);
        // An index outside the vertices is skipped, not read.
        if (a >= count || b >= count || c >= count) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more
        // in the sum.
        const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] = normals[a] + face;
        normals[b] = normals[b] + face;
        normals[c] = normals[c] + face;
    }
    for (Vector3& normal : normals) normal = normal.normalized();
}

}  // namespace platform
