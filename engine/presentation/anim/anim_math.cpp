#include "presentation/anim/anim_math.h"

#include <cmath>

namespace kvAnimation {
namespace {

// Below this squared length of a × b the directions count as parallel.
constexpr float kParallelCrossLengthSquared = 0.00001f;

const vgMatrix44 kIdentity{};

}  // namespace

vgMatrix44 inverseMatrix44(const vgMatrix44* m) {
    // The adjugate in lanes: every element takes the same products, sums and signs in the same order as
    // written out element by element, (±x·k1 ∓ y·k2 ± z·k3)·r, so the results are the same to the bit.
    using lanes::permute;
    using lanes::Row;
    using lanes::shuffle;
    const auto& a = (m ? *m : kIdentity).m;
    const Row r0 = lanes::load(a[0]), r1 = lanes::load(a[1]), r2 = lanes::load(a[2]), r3 = lanes::load(a[3]);
    // 2x2 minors of the upper two rows (s) and the lower two rows (c):
    // low = {s0, s1, s2, s3}, high = {c0, c1, c2, c3}, mixed = {s4, s5, c4, c5}.
    // Lanes of one row are picked by permute: a float shuffle of a register with itself copies it first.
    const Row low =
        permute<0, 0, 0, 1>(r0) * permute<1, 2, 3, 2>(r1) - permute<0, 0, 0, 1>(r1) * permute<1, 2, 3, 2>(r0);
    const Row high =
        permute<0, 0, 0, 1>(r2) * permute<1, 2, 3, 2>(r3) - permute<0, 0, 0, 1>(r3) * permute<1, 2, 3, 2>(r2);
    const Row mixed = shuffle<1, 2, 5, 6>(r0, r2) * shuffle<3, 3, 7, 7>(r1, r3) -
                      shuffle<1, 2, 5, 6>(r1, r3) * shuffle<3, 3, 7, 7>(r0, r2);
    // s0·c5 - s1·c4 + s2·c3 + s3·c2 - s4·c1 + s5·c0, the products taken in lanes.
    const Row p = low * shuffle<3, 2, 7, 6>(mixed, high), q = mixed * permute<1, 0, 1, 0>(high);
    const float determinant = p[0] - p[1] + p[2] + p[3] - q[0] + q[1];
    const float r = 1.0f / determinant;

    vgMatrix44 out;
    if (!std::isfinite(r)) {
        for (auto& row : out.m) {
            for (float& element : row) element = r;
        }
        return out;
    }
    // Columns of a, rows in the order 1, 0, 3, 2: t[j] = {a1j, a0j, a3j, a2j}.
    const Row upper01 = shuffle<0, 1, 4, 5>(r1, r0), upper23 = shuffle<2, 3, 6, 7>(r1, r0);
    const Row lower01 = shuffle<0, 1, 4, 5>(r3, r2), lower23 = shuffle<2, 3, 6, 7>(r3, r2);
    const Row t0 = shuffle<0, 2, 4, 6>(upper01, lower01), t1 = shuffle<1, 3, 5, 7>(upper01, lower01);
    const Row t2 = shuffle<0, 2, 4, 6>(upper23, lower23), t3 = shuffle<1, 3, 5, 7>(upper23, lower23);
    // k[n] = {cn, cn, sn, sn}.
    const Row k0 = shuffle<0, 0, 4, 4>(high, low), k1 = shuffle<1, 1, 5, 5>(high, low);
    const Row k2 = shuffle<2, 2, 6, 6>(high, low), k3 = shuffle<3, 3, 7, 7>(high, low);
    const Row k4 = permute<2, 2, 0, 0>(mixed), k5 = permute<3, 3, 1, 1>(mixed);
    constexpr int kSign = static_cast<int>(0x80000000u);
    const lanes::Bits oddSigns = {0, kSign, 0, kSign}, evenSigns = {kSign, 0, kSign, 0};
    // The even lanes of e and the odd ones of o, by two shuffles rather than three bitwise operations.
    const auto interleave = [](const Row& e, const Row& o) {
        return permute<0, 2, 1, 3>(shuffle<0, 2, 5, 7>(e, o));
    };
    const Row rr = {r, r, r, r};
    // Row of the result from its three terms: the even lanes x - y + z, the odd ones x + y - z
    // (evenFirst), or the other way round.
    const auto combine = [&](const Row& x, const Row& y, const Row& z, bool evenFirst) {
        const Row sum = x + y, difference = x - y;
        const Row partial = evenFirst ? interleave(difference, sum) : interleave(sum, difference);
        const Row up = partial + z, down = partial - z;
        return (evenFirst ? interleave(up, down) : interleave(down, up)) * rr;
    };
    lanes::store(out.m[0], combine(lanes::negate(oddSigns, t1) * k5, t2 * k4, t3 * k3, true));
    lanes::store(out.m[1], combine(lanes::negate(evenSigns, t0) * k5, t2 * k2, t3 * k1, false));
    lanes::store(out.m[2], combine(lanes::negate(oddSigns, t0) * k4, t1 * k2, t3 * k0, true));
    lanes::store(out.m[3], combine(lanes::negate(evenSigns, t0) * k3, t1 * k1, t2 * k0, false));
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
    // In lanes: each lane takes the scalar operations of its element, x·x + y·y + z·z summed left to
    // right, so the results are the same to the bit.
    using lanes::permute;
    using lanes::Row;
    using lanes::sum3;
    const auto cross = [](const Row& p, const Row& q) {
        return permute<1, 2, 0, 3>(p) * permute<2, 0, 1, 3>(q) -
               permute<2, 0, 1, 3>(p) * permute<1, 2, 0, 3>(q);
    };
    const Row va = lanes::load(&a->x), vb = lanes::load(&b->x);
    const Row c = cross(va, vb);
    if (sum3(c * c) <= kParallelCrossLengthSquared) {
        const float dot = sum3(va * vb);
        *out = dot > 0.0f ? vgQuaternion{0.0f, 0.0f, 0.0f, 1.0f} : vgQuaternion{0.0f, 0.0f, 1.0f, 0.0f};
        return out;
    }
    const float la = 1.0f / std::sqrt(sum3(va * va));
    const float lb = 1.0f / std::sqrt(sum3(vb * vb));
    const Row ua = va * Row{la, la, la, la}, ub = vb * Row{lb, lb, lb, lb};
    const float twiceOnePlusCos = 2.0f * sum3(ua * ub) + 2.0f;
    // Long, nearly opposite directions pass the parallel test but leave no arc to halve.
    if (!(twiceOnePlusCos > 0.0f)) {
        *out = {0.0f, 0.0f, 1.0f, 0.0f};
        return out;
    }
    const float u = 1.0f / std::sqrt(twiceOnePlusCos);
    lanes::store(&out->x, lanes::withLast(Row{u, u, u, u} * cross(ua, ub), 0.5f / u));
    return out;
}

}  // namespace kvAnimation
