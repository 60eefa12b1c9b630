#pragma once
// A collision shape that swing bones are kept out of. Marked bones of group 3 carry one: a name with
// "__shit" is an ellipsoid, "__phit" a plane, "__chit" a capsule; triangles and quads are given by
// their vertices. The shape follows its bone's parent each frame and pushes a point (a joint with a
// radius) or a link (two joints) out of itself.
#include <cstdint>

#include "presentation/anim/anim_math.h"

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
    // shape without parent.
    void update(vgMatrix44* matrices);

    // 1 when the point of radius r touches the shape (ellipsoid, plane, capsule): out is the model-space
    // displacement that moves it out. 0 otherwise (out untouched).
    uint32_t pushPoint(vgVector* out, const vgVector& point, float r) const;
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
    const vgMatrix44& getInverseWorld() const { return inverseWorld_; }

private:
    void rebuildLocal();
    uint32_t pushEllipsoid(vgVector* d, const vgVector& p, float r) const;
    uint32_t pushPlane(vgVector* d, const vgVector& p, float r) const;
    uint32_t pushCapsule(vgVector* d, const vgVector& p, float r) const;

    vgMatrix44 inverseWorld_;
    uint32_t bone_ = 0x0FFFFFFF;
    uint32_t parent_ = 0x0FFFFFFF;
    int32_t categoryBits_ = -1;
    Type type_ = kNone;
    vgMatrix44 local_;
    vgMatrix44 world_;
    float size_[3] = {};
    Descriptor descriptor_;
    uint8_t enabled_ = 1;
};

}  // namespace kvAnimation
