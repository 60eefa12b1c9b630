#pragma once
// A collision shape that swing bones are kept out of. Marked bones of group 3 carry one: a name with
// "__shit" is an ellipsoid, "__phit" a plane, "__chit" a capsule; triangles and quads are given by
// their vertices. The shape follows its bone's parent each frame and pushes a point (a joint with a
// radius) or a link (two joints) out of itself.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/pose_math.h"

namespace kvAnimation {

class CModelBoneData;

class CBoneCollisionShape {
public:
    enum Type : uint32_t {
        kEllipsoid = 0,
        kPlane = 1,
        kCapsule = 2,
        kTriangle = 3,
        kQuad = 4,
        kNone = 5,
    };

    // The shape as data: its type, then twelve floats. Ellipsoid, plane, capsule: translation,
    // Euler angles (radians), size (radii; the plane's normal; the capsule's length and radius), three
    // unused. Triangle, quad: the vertices v0, v1, v2 (, v3) in the shape's local frame.
    struct Descriptor {
        uint32_t type = kNone;
        float values[12] = {};
    };

    static constexpr const char* kEllipsoidMarker = "__shit";
    static constexpr const char* kPlaneMarker = "__phit";
    static constexpr const char* kCapsuleMarker = "__chit";

    // The shape type a bone name marks, kNone without a marker (the ellipsoid's marker wins).
    static Type typeOfName(const char* name);

    CBoneCollisionShape() = default;

    // The shape of a marked bone: sized by its bind scale times k, placed by its bind transform
    // relative to its parent. An unmarked bone only resets the local matrix.
    void setupFromBone(uint32_t bone, const CModelBoneData* boneData, float k);
    void setShape(const Descriptor& descriptor);
    // Follows the parent's matrix and writes the shape's world matrix as its bone's. Nothing for a
    // shape without parent. The inverse is made when first asked for: most shapes push nothing, and
    // most points are turned away by a bound around the origin before it is needed.
    void update(vgMatrix44* matrices);

    // 1 when the point of radius r touches the shape (ellipsoid, plane, capsule): out is the model-space
    // displacement that moves it out. 0 otherwise (out untouched).
    uint32_t pushPoint(vgVector* out, const vgVector& point, float r) const;
    // The same with the point and the displacement in lanes (the last lane is neither read nor kept).
    // Inline: the swing step asks several times per bone and frame.
    uint32_t pushPoint(lanes::Row* out, const lanes::Row& point, float r) const;
    // 1 when the link a-b crosses the shape (triangle, quad) and b must move: out is b's displacement.
    uint32_t pushLink(vgVector* out, const vgVector& a, const vgVector& b) const;
    // pushPoint of b for the round shapes, pushLink for the flat ones, 0 for none.
    uint32_t collide(vgVector* out, const vgVector& a, const vgVector& b, float r) const;

    Type getType() const { return type_; }
    uint32_t getBone() const { return bone_; }
    uint32_t getParent() const { return parent_; }
    int32_t getCategoryBits() const { return categoryBits_; }
    bool isEnabled() const { return enabled_ != 0; }
    void setEnabled(bool enabled) { enabled_ = enabled ? 1 : 0; }
    const float* getSize() const { return size_; }
    const Descriptor& getDescriptor() const { return descriptor_; }
    const vgMatrix44& getLocal() const { return local_; }
    const vgMatrix44& getWorld() const { return world_; }
    const vgMatrix44& getInverseWorld() const {
        if (inverseStale_) refreshInverse();
        return inverseWorld_;
    }

private:
    // A capsule shorter than this (squared) is a sphere around its first end.
    static constexpr float kPointCapsule = 1e-12f;
    // The reach of the on-axis push of a capsule: the square root of kEpsilon.
    static constexpr float kAxisReach = 1e-3f;
    // Farther points (squared distance) go to the exact test: no overflow in it to account for.
    static constexpr float kFarthest = 0x1p100f;

    void rebuildLocal();
    void refreshInverse() const;
    void refreshBound() const;
    // True only when the exact test of the point pushes nothing: beyond the bound of refreshBound.
    bool outOfReach(const lanes::Row& point, float r) const;
    uint32_t pushEllipsoid(lanes::Row* d, const lanes::Row& p, float r) const;
    uint32_t pushPlane(lanes::Row* d, const lanes::Row& p, float r) const;
    uint32_t pushCapsule(lanes::Row* d, const lanes::Row& p, float r) const;

    // Of world_ once inverseStale_ is 0.
    mutable vgMatrix44 inverseWorld_;
    mutable uint8_t inverseStale_ = 0;
    uint32_t bone_ = 0x0FFFFFFF;
    uint32_t parent_ = 0x0FFFFFFF;
    int32_t categoryBits_ = -1;
    Type type_ = kNone;
    // The bound of the round shapes, made when first asked for: reach = scale · (half + max(|base + r|,
    // kAxisReach)) + slack from the origin row. A NaN scale (planes, unbounded; matrices the bound does
    // not hold for) bounds nothing.
    mutable float reachScale_ = std::numeric_limits<float>::quiet_NaN();
    mutable float reachSlack_ = 0.0f;
    mutable float reachHalf_ = 0.0f;
    mutable float reachBase_ = 0.0f;
    mutable uint8_t boundStale_ = 1;
    // The squared reach of the last radius asked for (its bits) under the bound made last.
    mutable uint32_t reachRadius_ = 0x7FC00000;
    mutable float reachSquared_ = std::numeric_limits<float>::quiet_NaN();
    vgMatrix44 local_;
    vgMatrix44 world_;
    float size_[3] = {};
    Descriptor descriptor_;
    uint8_t enabled_ = 1;
};

inline uint32_t CBoneCollisionShape::pushPoint(vgVector* out, const vgVector& point, float r) const {
    if (!out) return 0;
    lanes::Row d;
    if (!pushPoint(&d, lanes::load(&point.x), r)) return 0;
    lanes::store(&out->x, d);
    out->w = 1.0f;
    return 1;
}

// In lanes, each lane takes the operation the scalar form takes for its element (dots sum x, y, z
// left to right), so the results are the same to the bit.
__attribute__((always_inline)) inline uint32_t CBoneCollisionShape::pushPoint(lanes::Row* out,
                                                                              const lanes::Row& point,
                                                                              float r) const {
    if (type_ != kEllipsoid && type_ != kPlane && type_ != kCapsule) return 0;
    if (outOfReach(point, r)) return 0;
    const lanes::Row p = pose_math::throughPoint(point, getInverseWorld());
    lanes::Row d;
    const uint32_t hit = type_ == kEllipsoid ? pushEllipsoid(&d, p, r)
                         : type_ == kPlane   ? pushPlane(&d, p, r)
                                             : pushCapsule(&d, p, r);
    if (!hit) return 0;
    *out = pose_math::throughDirection(d, world_);
    return 1;
}

__attribute__((always_inline)) inline bool CBoneCollisionShape::outOfReach(const lanes::Row& point,
                                                                           float r) const {
    if (boundStale_) refreshBound();
    if (std::bit_cast<uint32_t>(r) != reachRadius_) {
        const float reach =
            reachScale_ * (reachHalf_ + std::max(std::fabs(reachBase_ + r), kAxisReach)) + reachSlack_;
        reachSquared_ = reach * reach;
        reachRadius_ = std::bit_cast<uint32_t>(r);
    }
    const lanes::Row v = point - lanes::load(world_.m[3]);
    const float d2 = lanes::sum3(v * v);
    // A NaN reach or distance turns nothing away.
    return d2 > reachSquared_ && d2 <= kFarthest;
}

__attribute__((always_inline)) inline uint32_t CBoneCollisionShape::pushEllipsoid(lanes::Row* d,
                                                                                  const lanes::Row& p,
                                                                                  float r) const {
    using lanes::Row;
    const Row e = Row{size_[0], size_[1], size_[2], 1.0f} + Row{r, r, r, r};
    if (!(e[0] > 0.0f && e[1] > 0.0f && e[2] > 0.0f)) return 0;
    const Row u = p / e;
    const float u2 = lanes::sum3(u * u);
    if (!(u2 < 1.0f)) return 0;
    // At the centre there is no nearest surface point: leave along local Y.
    const float l = std::sqrt(u2);
    const float inverse = 1.0f / l;
    const Row surface = !(l > pose_math::kEpsilon) || !std::isfinite(l)
                            ? Row{0.0f, 1.0f, 0.0f, 1.0f}
                            : u * Row{inverse, inverse, inverse, inverse};
    *d = (surface - u) * e;
    return 1;
}

__attribute__((always_inline)) inline uint32_t CBoneCollisionShape::pushPlane(lanes::Row* d,
                                                                              const lanes::Row& p,
                                                                              float r) const {
    using lanes::Row;
    const Row n{size_[0], size_[1], size_[2], 1.0f};
    const float s = lanes::sum3(p * n);
    if (!(s < r)) return 0;
    const float k = r - s;
    *d = n * Row{k, k, k, k};
    return 1;
}

__attribute__((always_inline)) inline uint32_t CBoneCollisionShape::pushCapsule(lanes::Row* d,
                                                                                const lanes::Row& p,
                                                                                float r) const {
    using lanes::Row;
    const float l = size_[0];
    const float reach = size_[1] + r;
    const float q = l * (p[0] + l * 0.5f);
    float closest = p[0];
    bool interior = true;
    if (l * l < kPointCapsule || q < 0.0f) {
        closest = -l * 0.5f;
        interior = false;
    } else if (q >= l * l) {
        closest = l * 0.5f;
        interior = false;
    }
    const Row v = p - Row{closest, 0.0f, 0.0f, 1.0f};
    const float v2 = lanes::sum3(v * v);
    if (v2 < pose_math::kEpsilon) {
        // On the axis (or exactly at an end): out along local Y by the whole reach.
        if (!interior && reach * reach < v2) return 0;
        *d = Row{0.0f, reach, 0.0f, 1.0f};
        return 1;
    }
    if (reach * reach < v2) return 0;
    const float distance = std::sqrt(v2);
    const float k = (reach - distance) / distance;
    *d = v * Row{k, k, k, k};
    return 1;
}

}  // namespace kvAnimation
