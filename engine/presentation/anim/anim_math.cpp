#include "presentation/anim/anim_math.h"

#include <cmath>

namespace kvAnimation {
namespace {

// Below this squared length of a × b the directions count as parallel.
constexpr float kParallelCrossLengthSquared = 0.00001f;

const vgMatrix44 kIdentity{};

}  // namespace

vgMatrix44 inverseMatrix44(const vgMatrix44* m) {
    const auto& a = (m ? *m : kIdentity).m;
    // 2x2 minors of the upper two rows (s) and the lower two rows (c).
    const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    const float s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    const float s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    const float s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    const float c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    const float c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    const float c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    const float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    const float r = 1.0f / determinant;

    vgMatrix44 out;
    if (!std::isfinite(r)) {
        for (auto& row : out.m) {
            for (float& element : row) element = r;
        }
        return out;
    }
    auto& o = out.m;
    o[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * r;
    o[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * r;
    o[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * r;
    o[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * r;
    o[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * r;
    o[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * r;
    o[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * r;
    o[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * r;
    o[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * r;
    o[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * r;
    o[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * r;
    o[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * r;
    o[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * r;
    o[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * r;
    o[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * r;
    o[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * r;
    return out;
}

vgQuaternion* matrixToQuaternion(vgQuaternion* out, const vgMatrix44* matrix) {
    if (!out || !matrix) {
        return out;
    }
    const auto& m = matrix->m;
    // Each term is 4c² - 1 for its component c; the largest gives the best-conditioned division.
    const float terms[4] = {
        m[0][0] + m[1][1] + m[2][2],  // w
        m[0][0] - m[1][1] - m[2][2],  // x
        m[1][1] - m[0][0] - m[2][2],  // y
        m[2][2] - m[0][0] - m[1][1],  // z
    };
    int largest = 0;
    for (int i = 1; i < 4; ++i) {
        if (terms[i] > terms[largest]) largest = i;
    }
    const float c = 0.5f * std::sqrt(terms[largest] + 1.0f);
    const float f = 0.25f / c;
    switch (largest) {
        case 0:
            *out = {(m[1][2] - m[2][1]) * f, (m[2][0] - m[0][2]) * f, (m[0][1] - m[1][0]) * f, c};
            break;
        case 1:
            *out = {c, (m[0][1] + m[1][0]) * f, (m[0][2] + m[2][0]) * f, (m[1][2] - m[2][1]) * f};
            break;
        case 2:
            *out = {(m[0][1] + m[1][0]) * f, c, (m[1][2] + m[2][1]) * f, (m[2][0] - m[0][2]) * f};
            break;
        default:
            *out = {(m[0][2] + m[2][0]) * f, (m[1][2] + m[2][1]) * f, c, (m[0][1] - m[1][0]) * f};
            break;
    }
    return out;
}

vgQuaternion* eulerToQuaternion(vgQuaternion* out, float x, float y, float z) {
    if (!out) {
        return out;
    }
    const float sx = std::sin(x), cx = std::cos(x);
    const float sy = std::sin(y), cy = std::cos(y);
    const float sz = std::sin(z), cz = std::cos(z);
    vgMatrix44 r;
    r.m[0][0] = cy * cz;
    r.m[0][1] = cy * sz;
    r.m[0][2] = -sy;
    r.m[1][0] = sx * sy * cz - cx * sz;
    r.m[1][1] = sx * sy * sz + cx * cz;
    r.m[1][2] = sx * cy;
    r.m[2][0] = cx * sy * cz + sx * sz;
    r.m[2][1] = cx * sy * sz - sx * cz;
    r.m[2][2] = cx * cy;
    return matrixToQuaternion(out, &r);
}

vgQuaternion* shortestArcQuaternion(vgQuaternion* out, const vgVector* a, const vgVector* b) {
    if (!out || !a || !b) {
        return out;
    }
    const float cx = a->y * b->z - a->z * b->y;
    const float cy = a->z * b->x - a->x * b->z;
    const float cz = a->x * b->y - a->y * b->x;
    if (cx * cx + cy * cy + cz * cz <= kParallelCrossLengthSquared) {
        const float dot = a->x * b->x + a->y * b->y + a->z * b->z;
        *out = dot > 0.0f ? vgQuaternion{0.0f, 0.0f, 0.0f, 1.0f} : vgQuaternion{0.0f, 0.0f, 1.0f, 0.0f};
        return out;
    }
    const float la = 1.0f / std::sqrt(a->x * a->x + a->y * a->y + a->z * a->z);
    const float lb = 1.0f / std::sqrt(b->x * b->x + b->y * b->y + b->z * b->z);
    const float ax = a->x * la, ay = a->y * la, az = a->z * la;
    const float bx = b->x * lb, by = b->y * lb, bz = b->z * lb;
    const float twiceOnePlusCos = 2.0f * (ax * bx + ay * by + az * bz) + 2.0f;
    // Long, nearly opposite directions pass the parallel test but leave no arc to halve.
    if (!(twiceOnePlusCos > 0.0f)) {
        *out = {0.0f, 0.0f, 1.0f, 0.0f};
        return out;
    }
    const float u = 1.0f / std::sqrt(twiceOnePlusCos);
    *out = {u * (ay * bz - az * by), u * (az * bx - ax * bz), u * (ax * by - ay * bx), 0.5f / u};
    return out;
}

}  // namespace kvAnimation
