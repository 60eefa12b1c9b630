/*
 * Holds a list of shapes, places them by one matrix and tests them pairwise against another
 * group's shapes. A pass sets the matrix, then calls updateWorldMatrices, updateShapes and hitTest
 * in that order, as each step reads what the one before it left in the shapes. The rest deals with
 * copying and recycling groups, where ownsShapes_ decides who deletes a shape: an owning group
 * deletes its whole list, any other only the copies it made itself, kept in madeCopies_.
 */
#include "combat/hit/hit_group.h"

#include <algorithm>
#include <typeinfo>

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
    // The cast is unchecked and relies on the type code matching the object's class.
    return new T(static_cast<const T&>(shape));
}

// The code and not the dynamic class picks the copy, so a subclass reporting its parent's code
// would be copied as the parent alone. Callers must expect null.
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

// Only a shape of exactly that class is reused: a subclass would keep fields a copy lacks.
template <class T>
bool assignAs(CHitBase& target, const CHitBase& shape) {
    // Without this check the cast below could write through a reference to the wrong class.
    if (typeid(target) != typeid(T)) return false;
    static_cast<T&>(target) = static_cast<const T&>(shape);
    return true;
}

// Makes target, of the same class as shape, what copyShape(shape) would make; false for an unknown
// code.
bool assignShape(CHitBase& target, const CHitBase& shape) {
    switch (shape.getType()) {
        case CHitBase::kSphere:
            return assignAs<CHitSphere>(target, shape);
        case CHitBase::kCylinderYAligned:
            return assignAs<CHitCylinderYAligned>(target, shape);
        case CHitBase::kSoftCylinderYAligned:
            return assignAs<CHitSoftCylinderYAligned>(target, shape);
        case CHitBase::kAABB:
        case CHitBase::kOBB: {
            const bool assigned = shape.getType() == CHitBase::kAABB ? assignAs<CHitAABB>(target, shape)
                                                                     : assignAs<CHitOBB>(target, shape);
            // The copy constructor starts the drawing values fresh; so does a reused shape.
            if (assigned) static_cast<CHitAABB&>(target).setDrawMatrix(kvAnimation::vgMatrix44());
            return assigned;
        }
        case CHitBase::kPlane:
            return assignAs<CHitPlane>(target, shape);
        case CHitBase::kInverseEllipsePillar:
            return assignAs<CHitInverseEllipsePillar>(target, shape);
        case CHitBase::kCapsule:
            return assignAs<CHitCapsule>(target, shape);
        default:
            return false;
    }
}

// A copy of shape made in a spare of its class when there is one, else a new copy.
CHitBase* takeSpareCopy(const CHitBase& shape, std::vector<std::unique_ptr<CHitBase>>* spareShapes) {
    if (spareShapes) {
        for (auto it = spareShapes->begin(); it != spareShapes->end(); ++it) {
            if ((*it)->getType() != shape.getType() || !assignShape(**it, shape)) continue;
            // Released before the erase, which would otherwise delete the shape along with its
            // list entry. Erasing keeps the list's capacity, so the freed place can take another
            // retired shape.
            CHitBase* copy = it->release();
            spareShapes->erase(it);
            return copy;
        }
    }
    return copyShape(shape);
}

}  // namespace

CHitGroup::CHitGroup(bool ownsShapes) : ownsShapes_(ownsShapes ? 1 : 0) {
    contacts_.reserve(kReservedContacts);
}

CHitGroup::CHitGroup(const CHitGroup& other, bool ownsShapes) : CHitGroup(ownsShapes) {
    *this = other;
}

CHitGroup& CHitGroup::operator=(const CHitGroup& other) {
    // Assigning a group to itself would otherwise append copies of its own shapes.
    if (this == &other) return *this;
    copySettingsFrom(other);
    shapes_.reserve(shapes_.size() + other.shapes_.size());
    for (const CHitBase* shape : other.shapes_) appendCopyOf(*shape);
    return *this;
}

void CHitGroup::copySettingsFrom(const CHitGroup& other) {
    ignoreIds_ = other.ignoreIds_;
    // The masks go through their setters so that a change is counted in maskChanges_; writing the
    // fields directly would hide it from a running check.
    setCheckMask(other.checkMask_);
    setSideMask(other.sideMask_);
    // From here the id names the source's entry in the manager, not this group; leaveHitCheck
    // allows for that.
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
}

// Puts back the defaults of a new group but leaves shapes_, madeCopies_ and ownsShapes_ alone. A
// setting added to the class needs a line here and, if copies should carry it, in
// copySettingsFrom.
void CHitGroup::resetSettings() {
    id_ = 0;
    setCheckMask(kAllBits);
    setSideMask(kAllBits);
    type_ = 0;
    registeredId_ = kNotRegistered;
    ignoreIds_.clear();
    matrix_ = kvAnimation::vgMatrix44();
    callback_ = nullptr;
    callbackPriority_ = 0;
    callbackEnabled_ = 0;
    ownerData_ = nullptr;
    enabled_ = 1;
    contactSum_ = {0.0f, 0.0f, 0.0f, 1.0f};
    contacts_.clear();
    translationOnly_ = 0;
}

void CHitGroup::reuseAs(const CHitGroup* source, std::vector<std::unique_ptr<CHitBase>>* spareShapes) {
    // Going on with itself as source would wipe the very settings that are to be copied.
    if (source == this) return;
    // Must come before the reset, which forgets registeredId_ and with it the way to find this
    // group's entry in the manager.
    leaveHitCheck();
    resetSettings();
    if (source) copySettingsFrom(*source);
    reuseShapesOf(source, spareShapes);
}

void CHitGroup::reuseShapesOf(const CHitGroup* source, std::vector<std::unique_ptr<CHitBase>>* spareShapes) {
    if (!ownsShapes_) {
        // The shapes are someone else's apart from the copies; only those may go.
        shapes_.clear();
        madeCopies_.clear();
        if (source)
            for (const CHitBase* shape : source->shapes_) appendCopyOf(*shape);
        return;
    }
    // Spares are kept only while the list has room, so it never reallocates; the caller sets the
    // limit by reserving capacity beforehand. A null or full list means the shape is deleted.
    const auto retire = [spareShapes](CHitBase* shape) {
        if (spareShapes && spareShapes->size() < spareShapes->capacity())
            spareShapes->emplace_back(shape);
        else
            delete shape;
    };
    const size_t oldCount = shapes_.size();
    // Slots below placed are finished. With sphere, capsule, AABB here and sphere, OBB in the
    // source, the sphere is assigned in place, the capsule is retired for an OBB copy, and the
    // AABB is retired after the loop, which leaves two shapes.
    size_t placed = 0;
    if (source) {
        for (const CHitBase* shape : source->shapes_) {
            if (placed < oldCount && shapes_[placed]->getType() == shape->getType() &&
                assignShape(*shapes_[placed], *shape)) {
                shapes_[placed++]->setGroup(this);
                continue;
            }
            CHitBase* copy = takeSpareCopy(*shape, spareShapes);
            // A shape with an unknown code is skipped without using up a slot, so the next source
            // shape is tried against the same one.
            if (!copy) continue;
            copy->setGroup(this);
            if (placed < oldCount) {
                retire(shapes_[placed]);
                shapes_[placed++] = copy;
            } else {
                shapes_.push_back(copy);
                ++placed;
            }
        }
    }
    // Has to run before the resize, which drops the raw pointers without deleting anything. If
    // shapes were appended, placed already equals the size and neither line changes anything.
    for (size_t i = placed; i < oldCount; ++i) retire(shapes_[i]);
    shapes_.resize(placed);
}

// Does nothing when there is no manager.
void CHitGroup::leaveHitCheck() {
    // The copied registeredId of a group copy names its source's entry, which the lookup tells apart.
    if (HitCheckManager* manager = HitCheckManager::getInstance()) {
        const uint32_t id = static_cast<uint32_t>(registeredId_);
        if (registeredId_ != kNotRegistered && manager->findGroup(id) == this) manager->removeGroup(id);
    }
}

void CHitGroup::reserveStorage(size_t shapes, size_t ignoreIds) {
    shapes_.reserve(shapes);
    ignoreIds_.reserve(ignoreIds);
}

void CHitGroup::addIgnoreId(uint32_t id) {
    // The sorted order kept here is what isIgnoring's binary search needs. Adding 7 to 2, 5, 9
    // puts it before the 9; adding 5 again changes nothing.
    const auto at = std::lower_bound(ignoreIds_.begin(), ignoreIds_.end(), id);
    if (at == ignoreIds_.end() || *at != id) ignoreIds_.insert(at, id);
}

bool CHitGroup::isIgnoring(uint32_t id) const {
    return std::binary_search(ignoreIds_.begin(), ignoreIds_.end(), id);
}

// A shape of unknown type is dropped without notice, so a copied group may hold fewer shapes than
// its source.
void CHitGroup::appendCopyOf(const CHitBase& shape) {
    CHitBase* copy = copyShape(shape);
    if (!copy) return;
    copy->setGroup(this);
    shapes_.push_back(copy);
    // An owning group must not list the copy here too, or it would be deleted twice.
    if (!ownsShapes_) madeCopies_.emplace_back(copy);
}

// Shapes handed to a non-owning group through addShape are left to their holder; its own copies go
// when madeCopies_ is destroyed after this body.
CHitGroup::~CHitGroup() {
    leaveHitCheck();
    if (ownsShapes_) {
        for (CHitBase* shape : shapes_) delete shape;
    }
}

// An owning group deletes each entry, so a shape given to it must come from new, be added once and
// belong to no other owner.
bool CHitGroup::addShape(CHitBase* shape) {
    if (!shape) return false;
    shape->setGroup(this);
    shapes_.push_back(shape);
    return true;
}

CHitBase* CHitGroup::getShape(uint32_t index) const {
    return index < shapes_.size() ? shapes_[index] : nullptr;
}

// With priority 5 in place, 4 is refused while 5 and above replace the callback. callbackEnabled_
// is not touched and starts at 0, so the callback has to be enabled separately.
bool CHitGroup::setCallback(CHitCallBackBase* callback, uint32_t priority) {
    if (!callback || priority < callbackPriority_) return false;
    callback_ = callback;
    callbackPriority_ = priority;
    return true;
}

// Reaches the shapes present now; one added later needs another call.
void CHitGroup::setBoneMatrices(const kvAnimation::vgMatrix44* matrices, uint32_t boneCount) {
    for (CHitBase* shape : shapes_) {
        shape->setBoneMatrices(matrices);
        shape->setBoneCount(boneCount);
    }
}

bool CHitGroup::hitTest(const CHitGroup* other, bool collect) {
    if (!other || shapes_.empty() || other->shapes_.empty() || !enabled_ || !other->enabled_) return false;
    // Runs for a test that does not collect as well, so such a test leaves no contacts from an
    // earlier one.
    resetResults();
    bool touched = false;
    for (CHitBase* own : shapes_) {
        if (!own->isEnabled()) continue;
        for (const CHitBase* theirs : other->shapes_) {
            if (!theirs->isEnabled() || !own->hitTest(*theirs)) continue;
            touched = true;
            if (!collect) continue;
            // The pair test leaves its result in the own shape, where the next pair may overwrite
            // it, so it is copied out at once.
            const BattleCore::Vector& vector = own->getContactVector();
            // Opposite pushes cancel: (1, 0, 0) and (-1, 0, 0) sum to zero although contacts_
            // holds both. w is left out of the sum and stays 1.
            contactSum_.x += vector.x;
            contactSum_.y += vector.y;
            contactSum_.z += vector.z;
            contacts_.push_back({vector, own->getContactPoint()});
        }
    }
    return touched;
}

// Reads the vector each shape holds at the moment, not contacts_, so it needs no collecting test.
// A shape that met several others counts only with the vector it was left with.
BattleCore::Vector CHitGroup::getDeepestContact() const {
    BattleCore::Vector deepest = hitmath::kZeroContact;
    float deepestLength = 0.0f;
    for (const CHitBase* shape : shapes_) {
        const float length = hitmath::length(shape->getContactVector());
        // Strictly longer, so the first of several equal vectors wins and one without length is
        // never taken.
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

// Needs the world matrices in place first: a cylinder, for one, scales its radius and height by
// rows of its world matrix.
void CHitGroup::updateShapes(float stepFactor) {
    for (CHitBase* shape : shapes_) shape->updateShape(stepFactor);
}

// Disabled shapes are included, so enabling one again does not make the box too small.
HitBounds CHitGroup::computeBounds() const {
    HitBounds bounds = HitBounds::nowhere();
    for (const CHitBase* shape : shapes_) bounds.add(shape->getWorldBounds());
    return bounds;
}

// Clears only the group's results; the shapes keep their own contact vectors. The array keeps its
// storage for the next test.
void CHitGroup::resetResults() {
    contactSum_ = hitmath::kZeroContact;
    contacts_.clear();
}
