#pragma once
// Matrix and rotation helpers of the animation library, which fix its conventions: 4x4 float matrices,
// row-major, row vectors (a point p maps to p·M, translation in row 3), quaternions (x, y, z, w) with
// w last, Euler angles in radians applied about X, then Y, then Z (fixed axes).
#include <cmath>
#include <cstring>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Four floats in one register, for the matrix work done per bone. Each lane is computed as the scalar
// form would compute that element, so lane arithmetic gives the same results to the bit.
namespace lanes {

using Row = float __attribute__((vector_size(16)));
using Bits = int __attribute__((vector_size(16)));

// Lanes picked from a (0-3) and b (4-7).
template <int I0, int I1, int I2, int I3>
inline Row shuffle(const Row& a, const Row& b) {
#if defined(__clang__)
    return __builtin_shufflevector(a, b, I0, I1, I2, I3);
#else
    return __builtin_shuffle(a, b, Bits{I0, I1, I2, I3});
#endif
}
// Lane by lane: a where the mask's lane is all ones, b where it is zero. Bitwise, so exact.
inline Row select(const Bits& mask, const Row& a, const Row& b) {
    return reinterpret_cast<Row>((reinterpret_cast<Bits>(a) & mask) | (reinterpret_cast<Bits>(b) & ~mask));
}
// The lanes whose mask lane is the sign bit negated, as unary minus does.
inline Row negate(const Bits& signs, const Row& a) {
    return reinterpret_cast<Row>(reinterpret_cast<Bits>(a) ^ signs);
}

inline Row load(const float* p) {
    Row r;
    std::memcpy(&r, p, sizeof r);
    return r;
}
inline void store(float* p, const Row& r) {
    std::memcpy(p, &r, sizeof r);
}
// Square roots lane by lane, correctly rounded as std::sqrt.
inline Row sqrt(const Row& a) {
#if defined(__SSE__)
    return _mm_sqrt_ps(a);
#else
    return Row{std::sqrt(a[0]), std::sqrt(a[1]), std::sqrt(a[2]), std::sqrt(a[3])};
#endif
}
// x + y + z of the first three lanes, left to right.
inline float sum3(const Row& a) {
    return a[0] + a[1] + a[2];
}
// Lanes 0-2 of a, lane 3 the given value.
inline Row withLast(const Row& a, float last) {
    Row out = a;
    out[3] = last;
    return out;
}

// Lanes of a alone, picked as by shuffle(a, a). With SSE2 one non-destructive shuffle: a float shuffle
// would first copy the register, and the per-bone products pick lanes of one row all the time.
template <int I0, int I1, int I2, int I3>
inline Row permute(const Row& a) {
    static_assert(I0 >= 0 && I0 < 4 && I1 >= 0 && I1 < 4 && I2 >= 0 && I2 < 4 && I3 >= 0 && I3 < 4);
#if defined(__SSE2__)
    return _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(a), I0 | I1 << 2 | I2 << 4 | I3 << 6));
#else
    return shuffle<I0, I1, I2, I3>(a, a);
#endif
}
// Lane I of a in every lane.
template <int I>
inline Row broadcast(const Row& a) {
    return permute<I, I, I, I>(a);
}

// Row e of a left matrix times the right matrix's rows: e[0]·r[0] + … + e[3]·r[3], left to right.
inline Row productRow(const Row& e, const Row (&r)[4]) {
    return broadcast<0>(e) * r[0] + broadcast<1>(e) * r[1] + broadcast<2>(e) * r[2] + broadcast<3>(e) * r[3];
}
inline Row productRow(const float* e, const Row (&r)[4]) {
    return productRow(load(e), r);
}

}  // namespace lanes

// (x, y, z) turned about X, then Y, then Z (fixed axes), from each angle's cosine and sine.
struct FixedAxesTurn {
    float cx, sx, cy, sy, cz, sz;
    void apply(float x, float y, float z, float* out) const {
        float ny = y * cx - z * sx, nz = y * sx + z * cx;
        y = ny;
        z = nz;
        float nx = x * cy + z * sy;
        nz = -x * sy + z * cy;
        x = nx;
        z = nz;
        nx = x * cz - y * sz;
        ny = x * sz + y * cz;
        out[0] = nx;
        out[1] = ny;
        out[2] = z;
    }
};

// a·b: applies a first, then b. A null argument counts as the identity.
inline vgMatrix44 multiplyMatrix44(const vgMatrix44* a, const vgMatrix44* b) {
    // Four lanes per row of the result: each element is still l[i][0]·r[0][j] + … + l[i][3]·r[3][j]
    // summed left to right, as the scalar form, so the results are the same to the bit. Inline: the
    // pose output multiplies once per bone and frame.
    static constexpr vgMatrix44 identity{};
    const vgMatrix44& l = a ? *a : identity;
    const vgMatrix44& r = b ? *b : identity;
    lanes::Row rows[4];
    std::memcpy(rows, r.m, sizeof rows);
    const lanes::Row out[4] = {lanes::productRow(l.m[0], rows), lanes::productRow(l.m[1], rows),
                               lanes::productRow(l.m[2], rows), lanes::productRow(l.m[3], rows)};
    vgMatrix44 result;
    std::memcpy(result.m, out, sizeof out);
    return result;
}

// The general inverse (adjugate over determinant). When the reciprocal of the determinant is NaN or
// infinite, as for a singular matrix, every element of the result is that reciprocal. Null counts as
// the identity.
vgMatrix44 inverseMatrix44(const vgMatrix44* m);

// The unit quaternion of the upper 3x3 of a rotation matrix, by the largest-component method; the
// component chosen is positive. Null writes nothing. Returns out. Always inline: the swing blend
// takes one a bone and frame and reads the result back in lanes.
[[gnu::always_inline]] inline vgQuaternion* matrixToQuaternion(vgQuaternion* out, const vgMatrix44* matrix) {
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

// The rotation about X by x, then Y by y, then Z by z. Returns out (null writes nothing).
vgQuaternion* eulerToQuaternion(vgQuaternion* out, float x, float y, float z);

// The smallest rotation turning direction a onto direction b (x, y, z only). Parallel directions give
// the identity, opposite ones (and a zero vector) a half-turn about Z. Returns out; a null argument
// writes nothing.
vgQuaternion* shortestArcQuaternion(vgQuaternion* out, const vgVector* a, const vgVector* b);

}  // namespace kvAnimation
