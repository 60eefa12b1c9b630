#pragma once
// The abstract collision shape. A shape has a local placement, follows one matrix of a borrowed matrix
// array (a bone of the skeleton or an attack's shot matrix) through its group, and keeps the contact
// vector and contact point of its latest test that wrote them.
#include <cstdint>
#include <limits>

#include "base/math_types.h"
#include "combat/hit/hit_bounds.h"
#include "presentation/anim/anim_math.h"

class CHitGroup;

class CHitBase {
public:
    // Type codes; the pair tests dispatch on them.
    enum Type : int32_t {
        kSphere = 1,
        kCylinderYAligned = 2,
        kSoftCylinderYAligned = 3,
        kAABB = 4,
        kOBB = 5,
        kPlane = 6,
        kInverseEllipsePillar = 7,
        kCapsule = 8,
    };

    // A bone count that has not been given: every bone index counts as in range.
    static constexpr uint32_t kUnknownBoneCount = std::numeric_limits<uint32_t>::max();

    virtual ~CHitBase() = default;

    // Tests this shape against other by both type codes. On contact, the pairs that produce results
    // write this shape's contact vector and point. An unknown code on either side answers false.
    virtual bool hitTest(const CHitBase& other);
    // Recomputes the world-scaled sizes from the world matrix; the step factor is not used.
    virtual void updateShape(float stepFactor) = 0;
    virtual void debugDraw() {}
    // Distance to the shape along the ray; FLT_MAX when there is none or the shape has no raycast.
    virtual float raycast(const BattleCore::Vector& direction, const BattleCore::Vector& origin) const;
    // A box that holds the shape as every pair test reads it, from the world matrix and sizes of the
    // latest refresh; everywhere for shapes without an outer limit.
    virtual HitBounds getWorldBounds() const;

    int32_t getType() const { return type_; }

    void setLocalMatrix(const kvAnimation::vgMatrix44& matrix) { localMatrix_ = matrix; }
    const kvAnimation::vgMatrix44& getLocalMatrix() const { return localMatrix_; }
    // Placement set directly, for shapes that no group places (the temporary shapes of some tests).
    void setWorldMatrix(const kvAnimation::vgMatrix44& matrix) { worldMatrix_ = matrix; }
    const kvAnimation::vgMatrix44& getWorldMatrix() const { return worldMatrix_; }

    void setBone(const kvAnimation::vgMatrix44* matrices, uint32_t index) {
        boneMatrices_ = matrices;
        boneIndex_ = index;
    }
    void setBoneMatrices(const kvAnimation::vgMatrix44* matrices) { boneMatrices_ = matrices; }
    void setBoneIndex(uint32_t index) { boneIndex_ = index; }
    const kvAnimation::vgMatrix44* getBoneMatrices() const { return boneMatrices_; }
    uint32_t getBoneIndex() const { return boneIndex_; }
    // The number of matrices in the followed array, given by whoever binds a skeleton. A shape whose
    // bone index is not below it never reads the array and takes part in no test.
    void setBoneCount(uint32_t count) { boneCount_ = count; }
    uint32_t getBoneCount() const { return boneCount_; }
    bool isBoneInRange() const { return boneIndex_ < boneCount_; }

    void setEnabled(bool enabled) { enabled_ = enabled ? 1 : 0; }
    // What group tests consult: the own flag, and a bone that exists.
    bool isEnabled() const { return enabled_ != 0 && isBoneInRange(); }

    void setGroup(CHitGroup* group) { group_ = group; }
    CHitGroup* getGroup() const { return group_; }

    // world = local x group, then x the followed bone: its whole matrix, or only its translation
    // when the group is translation-only. Without a bone (or with one out of range) the group's flag
    // is not consulted. The group passes its own matrix and flag.
    void updateWorldMatrix(const kvAnimation::vgMatrix44& groupMatrix, bool translationOnly);

    // Row 3 of the world matrix.
    BattleCore::Vector getPosition() const;

    const BattleCore::Vector& getContactVector() const { return contactVector_; }
    const BattleCore::Vector& getContactPoint() const { return contactPoint_; }

protected:
    explicit CHitBase(int32_t type) : type_(type) {}
    CHitBase(const CHitBase&) = default;
    CHitBase& operator=(const CHitBase&) = default;

    int32_t type_;
    kvAnimation::vgMatrix44 worldMatrix_;
    kvAnimation::vgMatrix44 localMatrix_;
    const kvAnimation::vgMatrix44* boneMatrices_ = nullptr;
    uint32_t boneIndex_ = 0;
    uint32_t boneCount_ = kUnknownBoneCount;
    uint8_t enabled_ = 1;
    BattleCore::Vector contactVector_{0.0f, 0.0f, 0.0f, 1.0f};
    BattleCore::Vector contactPoint_{0.0f, 0.0f, 0.0f, 1.0f};
    CHitGroup* group_ = nullptr;
};
