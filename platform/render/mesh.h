#pragma once
// Mesh data as code builds it: vertex positions and triangle indices. Nothing is drawn from them.
#include <vector>

#include "platform/math/vector3.h"

namespace platform {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

}  // namespace platform
