#pragma once
// Camera poses to and from the animation library's matrices (both row-major, row vectors).
#include "presentation/anim/anim_math.h"
#include "presentation/camera.h"

namespace zl::draw {

inline kvAnimation::vgMatrix44 toLibraryMatrix(const Camera::Matrix& m) {
    kvAnimation::vgMatrix44 out;
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j) out.m[i][j] = m[i][j];
    return out;
}

inline Camera::Matrix fromLibraryMatrix(const kvAnimation::vgMatrix44& m) {
    Camera::Matrix out{};
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j) out[i][j] = m.m[i][j];
    return out;
}

}  // namespace zl::draw
