#pragma once
// Mesh data as code builds it: vertex positions, triangle indices and the per-vertex extras. Nothing is
// drawn from them; uploads and clears are counted so tests can see them.
#include <utility>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

struct Mesh {
    Mesh() = default;
    Mesh(std::vector<Vector3> vertices_, std::vector<int> triangles_)
        : vertices(std::move(vertices_)), triangles(std::move(triangles_)) {}

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<Vector3> normals;
    Bounds bounds;
    int clearCount = 0;

    // Empties every array, keeping their storage.
    void Clear();
    // The box around the vertices (an empty box at the origin without any).
    void RecalculateBounds();
    // One normal a vertex: the normalised sum of the face normals of its triangles. Keeps the array's
    // storage once it has the vertex count.
    void RecalculateNormals();
};

}  // namespace platform
