#pragma once
// Matrix and rotation helpers of the animation library, which fix its conventions: 4x4 float matrices,
// row-major, row vectors (a point p maps to p·M, translation in row 3), quaternions (x, y, z, w) with
// w last, Euler angles in radians applied about X, then Y, then Z (fixed axes).
#include <cstring>

namespace kvAnimation {

struct alignas(16) vgVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

struct alignas(16) vgQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

struct alignas(16) vgMatrix44 {
    float m[4][4] = {{1.0f, 0.0f, 0.0f, 0.0f},
                     {0.0f, 1.0f, 0.0f, 0.0f},
                     {0.0f, 0.0f, 1.0f, 0.0f},
                     {0.0f, 0.0f, 0.0f, 1.0f}};
};

static_assert(sizeof(vgVector) == 16 && sizeof(vgQuaternion) == 16 && sizeof(vgMatrix44) == 64);

// a·b: applies a first, then b. A null argument counts as the identity.
inline vgMatrix44 multiplyMatrix44(const vgMatrix44* a, const vgMatrix44* b) {
    // Four lanes per row of the result: each element is still l[i][0]·r[0][j] + … + l[i][3]·r[3][j]
    // summed left to right, as the scalar form, so the results are the same to the bit. Inline: the
    // pose output multiplies once per bone and frame.
    using Row = float __attribute__((vector_size(16)));
    static constexpr vgMatrix44 identity{};
    const vgMatrix44& l = a ? *a : identity;
    const vgMatrix44& r = b ? *b : identity;
    Row rows[4];
    std::memcpy(rows, r.m, sizeof rows);
    const auto product = [&](const float* e) {
        return e[0] * rows[0] + e[1] * rows[1] + e[2] * rows[2] + e[3] * rows[3];
    };
    const Row out[4] = {product(l.m[0]), product(l.m[1]), product(l.m[2]), product(l.m[3])};
    vgMatrix44 result;
    std::memcpy(result.m, out, sizeof out);
    return result;
}

// The general inverse (adjugate over determinant). When the reciprocal of the determinant is NaN or
// infinite, as for a singular matrix, every element of the result is that reciprocal. Null counts as
// the identity.
vgMatrix44 inverseMatrix44(const vgMatrix44* m);

// The unit quaternion of the upper 3x3 of a rotation matrix, by the largest-component method; the
// component chosen is positive. Null writes nothing. Returns out.
vgQuaternion* matrixToQuaternion(vgQuaternion* out, const vgMatrix44* m);

// The rotation about X by x, then Y by y, then Z by z. Returns out (null writes nothing).
vgQuaternion* eulerToQuaternion(vgQuaternion* out, float x, float y, float z);

// The smallest rotation turning direction a onto direction b (x, y, z only). Parallel directions give
// the identity, opposite ones (and a zero vector) a half-turn about Z. Returns out; a null argument
// writes nothing.
vgQuaternion* shortestArcQuaternion(vgQuaternion* out, const vgVector* a, const vgVector* b);

}  // namespace kvAnimation
