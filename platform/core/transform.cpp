/*
 * Keeps the parent and child links of the hierarchy and converts between local and world space by
 * recursing up the parent chain. Only local values are stored, so world values are worked out at
 * each call and moving a parent moves its descendants without touching them. Each child remembers
 * its slot in the parent's list, which makes detaching cheap but leaves empty slots behind. Code
 * that reads the list must skip nulls or squeeze it first, and code that reorders it must renumber
 * the slots.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <limits>

#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace platform {
namespace {

// Divides axis by axis; an axis whose divisor is 0 takes the fallback's value instead of becoming
// infinite or NaN.
Vector3 DivideSafe(const Vector3& a, const Vector3& b, const Vector3& fallback) {
    return {b.x != 0.0f ? a.x / b.x : fallback.x, b.y != 0.0f ? a.y / b.y : fallback.y,
            b.z != 0.0f ? a.z / b.z : fallback.z};
}

}  // namespace

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::attachChild(Transform& child) {
    child.slot_ = children_.size();
    children_.push_back(&child);
}

void Transform::detachChild(Transform& child) {
    const std::size_t slot = child.slot_;
    // The slot counts only if it really holds this child: slot_ starts at 0, so an unattached
    // transform would otherwise empty a sibling's slot.
    if (slot >= children_.size() || children_[slot] != &child) return;
    children_[slot] = nullptr;
    ++childHoles_;
    // Empty slots at the front move from the hole count to the head, those at the back are
    // dropped. Only gaps between live children stay counted as holes, which keeps childCount()
    // right.
    while (childHead_ < children_.size() && !children_[childHead_]) {
        ++childHead_;
        --childHoles_;
    }
    while (children_.size() > childHead_ && !children_.back()) {
        children_.pop_back();
        --childHoles_;
    }
    if (childHead_ == children_.size()) {
        children_.clear();
        childHead_ = 0;
    } else if (childHead_ * 2 > children_.size()) {
        // With A B C D, detaching A and B moves the head to 2; detaching C moves it to 3, and 3 *
        // 2 > 4 squeezes the list to D in slot 0.
        squeezeChildren();  // paid for by the detaches that emptied the front
    }
}

// Closes the gaps in place and keeps the order. The write position never passes the read position,
// so no live child is overwritten before it has moved. Const because indices as seen by callers do
// not change.
void Transform::squeezeChildren() const {
    if (childHead_ == 0 && childHoles_ == 0) return;
    std::size_t next = 0;
    for (std::size_t i = childHead_; i < children_.size(); ++i) {
        if (Transform* child = children_[i]) {
            child->slot_ = next;
            children_[next++] = child;
        }
    }
    children_.resize(next);
    childHead_ = 0;
    childHoles_ = 0;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform::GetChild: index out of range");
    // Only holes between children disturb the index; empty slots at the front are covered by
    // adding childHead_.
    if (childHoles_ != 0) squeezeChildren();
    return *children_[childHead_ + static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    if (nameOrPath.starts_with('/')) {
        nameOrPath.remove_prefix(1);
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view rootName = nameOrPath.substr(0, slash);
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        current = nullptr;
        for (const Ref<GameObject>& root : gameObject().scene().GetRootGameObjects()) {
            if (root && root->name() == rootName) {
                current = &root->transform();
                break;
            }
        }
        if (!current) return nullptr;
        // Returned here because the check at the end would turn "/stage" into null when called on
        // stage itself.
        if (nameOrPath.empty()) return const_cast<Transform*>(current);
    }
    while (!nameOrPath.empty()) {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        // Empty parts are skipped, so "arm//hand" and "arm/hand/" both work like "arm/hand".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The list is not squeezed here, hence the null check. The first child of that name is
        // taken; later siblings with the same name are not tried if the rest of the path fails.
        for (const Transform* child : current->children_) {
            if (child && child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    // Still being at the start means that the path named nothing, as with an empty string.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const Runtime* runtime = Runtime::current();
        return runtime ? runtime->rootSiblingIndex(gameObject()) : 0;
    }
    if (parent_->childHoles_ != 0) parent_->squeezeChildren();
    return static_cast<int>(slot_ - parent_->childHead_);
}

void Transform::SetSiblingIndex(int index) {
    if (laysOut_) NoteLayoutChange();
    if (!parent_) {
        if (Runtime* runtime = Runtime::current()) runtime->setRootSiblingIndex(gameObject(), index);
        return;
    }
    // Afterwards the head is 0 and there are no holes, so slot_ is the plain index used by erase
    // and insert.
    parent_->squeezeChildren();
    auto& siblings = parent_->children_;
    const auto from = static_cast<std::ptrdiff_t>(slot_);
    siblings.erase(siblings.begin() + from);
    // Clamped after the erase, when the list is one shorter. Moving B to 3 in A B C D leaves A C
    // D, inserts at the end and gives A C D B; only slots 1 to 3 need new numbers.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    const auto first = static_cast<std::size_t>(std::min<std::ptrdiff_t>(from, clamped));
    const auto last = static_cast<std::size_t>(std::max<std::ptrdiff_t>(from, clamped));
    for (std::size_t i = first; i <= last; ++i) siblings[i]->slot_ = i;
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A point at the transform's own position gives no direction, so the rotation is left alone.
    if (direction.magnitude() == 0.0f) return;
    setRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walks up from the new parent: meeting this transform there would close a loop, and the
    // upward walks, such as root() and position(), would never end.
    for (const Transform* a = parent; a; a = a->parent_) {
        if (a == this) {
            Debug::LogError("SetParent: '" + gameObject().name() +
                            "' cannot become a child of itself or its descendant");
            return;
        }
    }
    GameObject& object = gameObject();
    const bool wasActive = object.activeInHierarchy();
    // The world pose must be read before parent_ changes, since these calls go through the current
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Transform* const previous = parent_;
    if (laysOut_ || (previous && previous->laysOut_) || (parent && parent->laysOut_)) NoteLayoutChange();
    if (parent_) parent_->detachChild(*this);
    parent_ = parent;
    if (parent) parent->attachChild(*this);

    if (worldPositionStays) {
        // The fields are written directly, not through the setters: the layout change has already
        // been counted above.
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent ? parent->rotation().inverse() * worldRotation : worldRotation;
        // A world scale of 6 under a parent of scale 2 becomes 3. On an axis where the parent's
        // scale is 0 no local value can restore it, so the old one stays.
        localScale_ = parent ? DivideSafe(worldScale, parent->lossyScale(), localScale_) : worldScale;
    }
    // Runs once the links and local values are final, and before the runtime hears of the move.
    OnTransformParentChanged(previous, worldPositionStays);
    if (Runtime* runtime = Runtime::current()) runtime->reparented(object, wasActive);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& world) {
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& world) {
    // Solves parent * local = world for the local rotation; the order matters because quaternion
    // products do not commute.
    setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world);
}

// Scales, rotates, then moves, and hands the result to the parent. With position 4 and scale 2 on
// x, local 3 becomes 10.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, outermost ancestor first: world 10 becomes (10 - 4) / 2 = 3.
// An axis scaled by 0 has lost its value and answers 0.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideSafe(localRotation_.inverse() * (inParent - localPosition_), localScale_, Vector3::zero());
}

// Multiplied axis by axis; rotations between the levels are not taken into account.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

}  // namespace platform
