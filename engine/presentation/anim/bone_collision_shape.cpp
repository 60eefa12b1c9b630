#include "presentation/anim/bone_collision_shape.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace pose_math;

constexpr uint32_t kNoBone = 0x0FFFFFFF;
constexpr float kThird = 0.33333334f;

const vgVector kAxisY{0.0f, 1.0f, 0.0f, 1.0f};

vgVector vertex(const float* values, int i) {
    return {values[3 * i], values[3 * i + 1], values[3 * i + 2], 1.0f};
}

}  // namespace

CBoneCollisionShape::Type CBoneCollisionShape::typeOfName(const char* name) {
    if (!name) return kNone;
    if (std::strstr(name, kEllipsoidMarker)) return kEllipsoid;
    if (std::strstr(name, kPlaneMarker)) return kPlane;
    if (std::strstr(name, kCapsuleMarker)) return kCapsule;
    return kNone;
}

void CBoneCollisionShape::setupFromBone(uint32_t bone, const CModelBoneData* boneData, float k) {
    bone_ = bone;
    parent_ = boneData ? boneData->getParent(bone) : kNoBone;
    const Type type = boneData ? typeOfName(boneData->getBoneName(bone)) : kNone;
    BoneBindValues bind;
    if (type == kNone || !boneData->getBindValues(bone, &bind)) {
        local_ = vgMatrix44{};
        return;
    }
    const float* s = bind.scale;
    const float sized[3] = {k * s[0], k * s[1], k * s[2]};
    type_ = type;
    size_[0] = sized[0];
    size_[1] = sized[1];
    if (type != kCapsule) size_[2] = sized[2];
    boundStale_ = 1;
    descriptor_ = Descriptor{};
    descriptor_.type = type;
    for (int i = 0; i < 3; ++i) {
        descriptor_.values[i] = bind.translation[i] * s[i];
        descriptor_.values[3 + i] = bind.rotation[i];
        descriptor_.values[6 + i] = sized[i];
    }
    rebuildLocal();
}

void CBoneCollisionShape::setShape(const Descriptor& descriptor) {
    descriptor_ = descriptor;
    type_ = descriptor.type < kNone ? static_cast<Type>(descriptor.type) : kNone;
    switch (type_) {
        case kCapsule:
            size_[0] = descriptor.values[6];
            size_[1] = descriptor.values[7];
            rebuildLocal();
            break;
        case kTriangle:
        case kQuad:
            local_ = vgMatrix44{};
            break;
        case kNone:
            break;
        default:
            for (int i = 0; i < 3; ++i) size_[i] = descriptor.values[6 + i];
            rebuildLocal();
            break;
    }
    boundStale_ = 1;
}

void CBoneCollisionShape::rebuildLocal() {
    const float* v = descriptor_.values;
    local_ = eulerMatrix(v[3], v[4], v[5], {v[0], v[1], v[2], 1.0f});
}

void CBoneCollisionShape::update(vgMatrix44* matrices) {
    if (parent_ == kNoBone || !matrices) return;
    world_ = multiplyMatrix44(&local_, &matrices[parent_]);
    inverseStale_ = 1;
    boundStale_ = 1;
    if (bone_ != kNoBone) matrices[bone_] = world_;
}

// Why the bound holds. Let W be affine (last column exactly 0, 0, 0, 1), M its 3x3 with rows m_i, t its
// origin row, F = |M|_F, d = |det M|, K = F^3/d <= 16, u = 2^-24. The adjugate's zeros then stay exact
// and its terms are bounded by F^2 (cofactors) and F^3 (determinant, error <= 5uF^3 = 5uKd), so the
// computed inverse's 3x3 is off by at most (F^2/d)u(6 + 5K) and its origin row (against -tM^-1) by
// (F^2/d)|t|u(21 + 7K). For a point p whose computed local point q passes the exact test, with q' the
// exact local point and s >= |M|_2 (Gershgorin on M M^T), |p - t| = |q'M| <= s|q| + F|q - q'| <=
// s|q| + 2^-13 |p - t| + 2^-12 |t|, and |q| is the local extent X (ellipsoid: the largest size + r;
// capsule: half the length plus the larger of |radius + r| and kAxisReach) to a few u. So |p - t| <=
// (s X + 2^-12 |t|)(1 + 2^-12); the factors below add more than that and the rounding of outOfReach.
// The size limits keep every value normal and finite; points farther than 2^50 go to the exact test.
void CBoneCollisionShape::refreshBound() const {
    using lanes::permute;
    using lanes::Row;
    boundStale_ = 0;
    reachScale_ = std::numeric_limits<float>::quiet_NaN();
    // Reset to a NaN radius, whose reach is NaN under any bound.
    reachRadius_ = std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN());
    reachSquared_ = std::numeric_limits<float>::quiet_NaN();
    const auto& m = world_.m;
    if ((type_ != kEllipsoid && type_ != kCapsule) || m[0][3] != 0.0f || m[1][3] != 0.0f || m[2][3] != 0.0f ||
        m[3][3] != 1.0f) {
        return;
    }
    // The columns of M: lane i of c_j is m_i's element j.
    const Row r0 = lanes::load(m[0]), r1 = lanes::load(m[1]), r2 = lanes::load(m[2]), t = lanes::load(m[3]);
    const Row low = lanes::shuffle<0, 4, 1, 5>(r0, r1), high = lanes::shuffle<2, 6, 3, 7>(r0, r1);
    const Row c0 = lanes::shuffle<0, 1, 4, 4>(low, r2), c1 = lanes::shuffle<2, 3, 5, 5>(low, r2),
              c2 = lanes::shuffle<0, 1, 6, 6>(high, r2);
    // Lanes 0-2: m_i·m_i, and m_i·m_(i+1) (indices mod 3).
    const Row diagonal = c0 * c0 + c1 * c1 + c2 * c2;
    const Row next =
        c0 * permute<1, 2, 0, 3>(c0) + c1 * permute<1, 2, 0, 3>(c1) + c2 * permute<1, 2, 0, 3>(c2);
    const Row minors = c0 * (permute<1, 2, 0, 3>(c1) * permute<2, 0, 1, 3>(c2) -
                             permute<2, 0, 1, 3>(c1) * permute<1, 2, 0, 3>(c2));
    const Row off = lanes::select(lanes::Bits{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF}, next, Row{});
    const Row rows = diagonal + off + permute<2, 0, 1, 3>(off);  // Gershgorin rows of M M^T
    const float f2 = lanes::sum3(diagonal);
    const float d = std::fabs(lanes::sum3(minors));
    const float t2 = lanes::sum3(t * t);
    // F^6 <= 250 d^2 gives K <= 16 through the rounding of f2 and d.
    if (!(f2 <= 0x1p40f && d >= 0x1p-40f && t2 <= 0x1p100f && f2 * f2 * f2 <= 250.0f * d * d)) return;
    const float s2 = std::max(std::max(rows[0], rows[1]), rows[2]);
    reachScale_ = std::sqrt(s2) * (1.0f + 0x1p-10f);
    reachSlack_ = std::sqrt(t2) * 0x1p-11f;
    if (type_ == kEllipsoid) {
        reachHalf_ = 0.0f;
        reachBase_ = std::max(std::max(size_[0], size_[1]), size_[2]);
    } else {
        reachHalf_ = std::fabs(size_[0]) * 0.5f;
        reachBase_ = size_[1];
    }
}

void CBoneCollisionShape::refreshInverse() const {
    inverseWorld_ = inverseMatrix44(&world_);
    inverseStale_ = 0;
}

uint32_t CBoneCollisionShape::pushLink(vgVector* out, const vgVector& a, const vgVector& b) const {
    if (!out || (type_ != kTriangle && type_ != kQuad)) return 0;
    const int count = type_ == kTriangle ? 3 : 4;
    vgVector v[4];
    vgVector centre{0.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < count; ++i) {
        v[i] = transformPoint(vertex(descriptor_.values, i), world_);
        centre = add(centre, v[i]);
    }
    centre = scale(centre, type_ == kTriangle ? kThird : 0.25f);
    const vgVector none{0.0f, 0.0f, 0.0f, 0.0f};
    const vgVector n = type_ == kTriangle ? normalizeOr(cross(sub(v[1], v[0]), sub(v[2], v[0])), none)
                                          : normalizeOr(cross(sub(v[0], v[2]), sub(v[1], v[3])), none);
    if (n.w == 0.0f) return 0;  // degenerate: no plane
    const float sa = dot(sub(a, centre), n);
    const float sb = dot(sub(b, centre), n);
    if (!(sa < 0.0f) && !(sb < 0.0f)) return 0;
    const float aa = std::fabs(sa), ab = std::fabs(sb);
    const vgVector x =
        sa * sb <= 0.0f && aa + ab > 0.0f ? add(a, scale(sub(b, a), aa / (aa + ab))) : add(b, scale(n, ab));
    for (int i = 0; i < count; ++i) {
        const vgVector& from = v[i];
        const vgVector& to = v[(i + 1) % count];
        if (!(dot(n, cross(sub(to, from), sub(x, to))) > 0.0f)) return 0;
    }
    if (!(sb <= 0.0f)) return 0;
    const float len = length(sub(b, a));
    const vgVector onPlane = add(b, scale(n, ab));
    const vgVector toPlane = sub(onPlane, a);
    // The in-plane direction of the link; any edge when the link stands straight on the plane.
    const vgVector e = normalizeOr(cross(n, cross(toPlane, n)), normalizeOr(sub(v[1], v[0]), kAxisY));
    const float h = dot(toPlane, e);
    const float disc = len * len + h * h - lengthSquared(toPlane);
    if (disc < 0.0f) return 0;
    const vgVector moved = add(onPlane, scale(e, std::sqrt(disc) - h));
    *out = sub(moved, b);
    return 1;
}

uint32_t CBoneCollisionShape::collide(vgVector* out, const vgVector& a, const vgVector& b, float r) const {
    switch (type_) {
        case kEllipsoid:
        case kPlane:
        case kCapsule:
            return pushPoint(out, b, r);
        case kTriangle:
        case kQuad:
            return pushLink(out, a, b);
        default:
            return 0;
    }
}

}  // namespace kvAnimation
