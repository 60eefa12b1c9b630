#include "presentation/anim/bone_collision_shape.h"

#include <cmath>
#include <cstring>

#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {
namespace {

using namespace pose_math;

constexpr uint32_t kNoBone = 0x0FFFFFFF;
constexpr float kThird = 0.33333334f;
// A capsule shorter than this (squared) is a sphere around its first end.
constexpr float kPointCapsule = 1e-12f;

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
}

void CBoneCollisionShape::rebuildLocal() {
    const float* v = descriptor_.values;
    local_ = eulerMatrix(v[3], v[4], v[5], {v[0], v[1], v[2], 1.0f});
}

void CBoneCollisionShape::update(vgMatrix44* matrices) {
    if (parent_ == kNoBone || !matrices) return;
    world_ = multiplyMatrix44(&local_, &matrices[parent_]);
    inverseWorld_ = inverseMatrix44(&world_);
    if (bone_ != kNoBone) matrices[bone_] = world_;
}

// Inline: each is asked for from pushPoint alone, several times per swing bone and frame.
inline uint32_t CBoneCollisionShape::pushEllipsoid(vgVector* d, const vgVector& p, float r) const {
    const float e[3] = {size_[0] + r, size_[1] + r, size_[2] + r};
    if (!(e[0] > 0.0f && e[1] > 0.0f && e[2] > 0.0f)) return 0;
    const vgVector u{p.x / e[0], p.y / e[1], p.z / e[2], 1.0f};
    const float u2 = lengthSquared(u);
    if (!(u2 < 1.0f)) return 0;
    // At the centre there is no nearest surface point: leave along local Y.
    const vgVector surface = normalizeOr(u, kAxisY);
    *d = {(surface.x - u.x) * e[0], (surface.y - u.y) * e[1], (surface.z - u.z) * e[2], 1.0f};
    return 1;
}

inline uint32_t CBoneCollisionShape::pushPlane(vgVector* d, const vgVector& p, float r) const {
    const vgVector n{size_[0], size_[1], size_[2], 1.0f};
    const float s = dot(p, n);
    if (!(s < r)) return 0;
    *d = scale(n, r - s);
    return 1;
}

inline uint32_t CBoneCollisionShape::pushCapsule(vgVector* d, const vgVector& p, float r) const {
    const float l = size_[0];
    const float reach = size_[1] + r;
    const float q = l * (p.x + l * 0.5f);
    vgVector closest{p.x, 0.0f, 0.0f, 1.0f};
    bool interior = true;
    if (l * l < kPointCapsule || q < 0.0f) {
        closest.x = -l * 0.5f;
        interior = false;
    } else if (q >= l * l) {
        closest.x = l * 0.5f;
        interior = false;
    }
    const vgVector v = sub(p, closest);
    const float v2 = lengthSquared(v);
    if (v2 < kEpsilon) {
        // On the axis (or exactly at an end): out along local Y by the whole reach.
        if (!interior && reach * reach < v2) return 0;
        *d = {0.0f, reach, 0.0f, 1.0f};
        return 1;
    }
    if (reach * reach < v2) return 0;
    const float distance = std::sqrt(v2);
    *d = scale(v, (reach - distance) / distance);
    return 1;
}

uint32_t CBoneCollisionShape::pushPoint(vgVector* out, const vgVector& point, float r) const {
    if (!out) return 0;
    const vgVector p = transformPoint(point, inverseWorld_);
    vgVector d;
    uint32_t hit = 0;
    switch (type_) {
        case kEllipsoid:
            hit = pushEllipsoid(&d, p, r);
            break;
        case kPlane:
            hit = pushPlane(&d, p, r);
            break;
        case kCapsule:
            hit = pushCapsule(&d, p, r);
            break;
        default:
            return 0;
    }
    if (!hit) return 0;
    *out = transformDirection(d, world_);
    return 1;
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
