#include "combat/hit/hit_group.h"

#include "combat/hit/hit_aabb.h"
#include "combat/hit/hit_base.h"
#include "combat/hit/hit_callback.h"
#include "combat/hit/hit_capsule.h"
#include "combat/hit/hit_check_manager.h"
#include "combat/hit/hit_cylinder_y_aligned.h"
#include "combat/hit/hit_inverse_ellipse_pillar.h"
#include "combat/hit/hit_obb.h"
#include "combat/hit/hit_plane.h"
#include "combat/hit/hit_shape_math.h"
#include "combat/hit/hit_soft_cylinder_y_aligned.h"
#include "combat/hit/hit_sphere.h"

namespace {

// A new shape of the class that the type code names, as a copy of shape; null for an unknown code.
template <class T>
CHitBase* copyAs(const CHitBase& shape) {
    return new T(static_cast<const T&>(shape));
}

CHitBase* copyShape(const CHitBase& shape) {
    switch (shape.getType()) {
        case CHitBase::kSphere:
            return copyAs<CHitSphere>(shape);
        case CHitBase::kCylinderYAligned:
            return copyAs<CHitCylinderYAligned>(shape);
        case CHitBase::kSoftCylinderYAligned:
            return copyAs<CHitSoftCylinderYAligned>(shape);
        case CHitBase::kAABB:
            return copyAs<CHitAABB>(shape);
        case CHitBase::kOBB:
            return copyAs<CHitOBB>(shape);
        case CHitBase::kPlane:
            return copyAs<CHitPlane>(shape);
        case CHitBase::kInverseEllipsePillar:
            return copyAs<CHitInverseEllipsePillar>(shape);
        case CHitBase::kCapsule:
            return copyAs<CHitCapsule>(shape);
        default:
            return nullptr;
    }
}

}  // namespace

CHitGroup::CHitGroup(bool ownsShapes) : ownsShapes_(ownsShapes ? 1 : 0) {
    contacts_.reserve(kReservedContacts);
}

CHitGroup::CHitGroup(const CHitGroup& other, bool ownsShapes) : CHitGroup(ownsShapes) {
    *this = other;
}

CHitGroup& CHitGroup::operator=(const CHitGroup& other) {
    if (this == &other) return *this;
    ignoreIds_ = other.ignoreIds_;
    checkMask_ = other.checkMask_;
    sideMask_ = other.sideMask_;
    registeredId_ = other.registeredId_;
    matrix_ = other.matrix_;
    callback_ = other.callback_;
    callbackPriority_ = other.callbackPriority_;
    callbackEnabled_ = other.callbackEnabled_;
    ownerData_ = other.ownerData_;
    type_ = other.type_;
    id_ = other.id_;
    enabled_ = other.enabled_;
    contactSum_ = other.contactSum_;
    translationOnly_ = other.translationOnly_;
    shapes_.reserve(shapes_.size() + other.shapes_.size());
    for (const CHitBase* shape : other.shapes_) appendCopyOf(*shape);
    return *this;
}

void CHitGroup::appendCopyOf(const CHitBase& shape) {
    CHitBase* copy = copyShape(shape);
    if (!copy) return;
    copy->setGroup(this);
    shapes_.push_back(copy);
    if (!ownsShapes_) madeCopies_.emplace_back(copy);
}

CHitGroup::~CHitGroup() {
    // The copied registeredId of a group copy names its source's entry, which the lookup tells apart.
    if (HitCheckManager* manager = HitCheckManager::getInstance()) {
        const uint32_t id = static_cast<uint32_t>(registeredId_);
        if (registeredId_ != kNotRegistered && manager->findGroup(id) == this) manager->removeGroup(id);
    }
    if (ownsShapes_) {
        for (CHitBase* shape : shapes_) delete shape;
    }
}

bool CHitGroup::addShape(CHitBase* shape) {
    if (!shape) return false;
    shape->setGroup(this);
    shapes_.push_back(shape);
    return true;
}

CHitBase* CHitGroup::getShape(uint32_t index) const {
    return index < shapes_.size() ? shapes_[index] : nullptr;
}

bool CHitGroup::setCallback(CHitCallBackBase* callback, uint32_t priority) {
    if (!callback || priority < callbackPriority_) return false;
    callback_ = callback;
    callbackPriority_ = priority;
    return true;
}

void CHitGroup::setBoneMatrices(const kvAnimation::vgMatrix44* matrices, uint32_t boneCount) {
    for (CHitBase* shape : shapes_) {
        shape->setBoneMatrices(matrices);
        shape->setBoneCount(boneCount);
    }
}

bool CHitGroup::hitTest(const CHitGroup* other, bool collect) {
    if (!other || shapes_.empty() || other->shapes_.empty() || !enabled_ || !other->enabled_) return false;
    resetResults();
    bool touched = false;
    for (CHitBase* own : shapes_) {
        if (!own->isEnabled()) continue;
        for (const CHitBase* theirs : other->shapes_) {
            if (!theirs->isEnabled() || !own->hitTest(*theirs)) continue;
            touched = true;
            if (!collect) continue;
            const BattleCore::Vector& vector = own->getContactVector();
            contactSum_.x += vector.x;
            contactSum_.y += vector.y;
            contactSum_.z += vector.z;
            contacts_.push_back({vector, own->getContactPoint()});
        }
    }
    return touched;
}

BattleCore::Vector CHitGroup::getDeepestContact() const {
    BattleCore::Vector deepest = hitmath::kZeroContact;
    float deepestLength = 0.0f;
    for (const CHitBase* shape : shapes_) {
        const float length = hitmath::length(shape->getContactVector());
        if (length > deepestLength) {
            deepestLength = length;
            deepest = shape->getContactVector();
        }
    }
    return deepest;
}

void CHitGroup::updateWorldMatrices() {
    const bool translationOnly = translationOnly_ != 0;
    for (CHitBase* shape : shapes_) shape->updateWorldMatrix(matrix_, translationOnly);
}

void CHitGroup::updateShapes(float stepFactor) {
    for (CHitBase* shape : shapes_) shape->updateShape(stepFactor);
}

void CHitGroup::resetResults() {
    contactSum_ = hitmath::kZeroContact;
    contacts_.clear();
}
