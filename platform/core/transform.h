#pragma once
// Position, rotation and scale of a game object, and its place in the object hierarchy. A child's world
// transform is its parent's applied to its local one.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

// Not final: a rect transform derives from it and replaces an object's transform (see
// GameObject::AddComponent).
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents (null: to the scene root). With worldPositionStays the world pose is kept; otherwise
    // the local values are. Parenting under itself or a descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size() - childHead_ - childHoles_); }
    // Place among the parent's children (among its scene's roots for a root).
    int GetSiblingIndex() const;
    // Clamped: a negative index means first, one past the end or more means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& GetChild(int index) const;
    // A direct child by name, or a descendant by a path of names ("arm/hand"); a leading "/" starts
    // from the roots of this transform's scene ("/stage/arm"). Null when absent.
    Transform* Find(std::string_view nameOrPath) const;

    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) {
        if (laysOut_ && !(p == localPosition_)) NoteLayoutChange();
        localPosition_ = p;
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& r) {
        if (laysOut_ && !(r == localRotation_)) NoteLayoutChange();
        localRotation_ = r;
    }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) {
        if (laysOut_ && !(s == localScale_)) NoteLayoutChange();
        localScale_ = s;
    }

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Quaternion rotation() const;
    void setRotation(const Quaternion& world);

    // Euler angles in degrees (see Quaternion::Euler).
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& degrees) { setRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(Quaternion::Euler(degrees)); }

    // World axes of the object: blue (z), red (x), green (y).
    Vector3 forward() const { return rotation() * Vector3{0.0f, 0.0f, 1.0f}; }
    Vector3 right() const { return rotation() * Vector3{1.0f, 0.0f, 0.0f}; }
    Vector3 up() const { return rotation() * Vector3{0.0f, 1.0f, 0.0f}; }

    // Turns the forward axis towards a point (or another transform), the up axis towards `worldUp`.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = {0.0f, 1.0f, 0.0f});
    void LookAt(const Transform& target, const Vector3& worldUp = {0.0f, 1.0f, 0.0f}) {
        LookAt(target.position(), worldUp);
    }

    // The world scale: the local scale times every ancestor's.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    // A count of the changes that can move a laid-out rectangle: the values, children, activation and
    // components of transforms that lay out (rect transforms), and what such a one is parented to. The
    // canvas pass lays out again only when it moved. Main thread only.
    static std::uint64_t layoutEpoch() { return layoutEpoch_; }
    static void NoteLayoutChange() { ++layoutEpoch_; }
    bool laysOut() const { return laysOut_; }

    // A document has just made this transform, before its fields are read: a derived transform takes
    // its authored defaults (a rect transform an anchored position of 0 in its current parent).
    virtual void OnCreatedByDocument() {}

protected:
    // Set by a derived transform whose changes count in the layout epoch.
    bool laysOut_ = false;

    // After SetParent has moved this transform, before activation follows: a derived transform keeps
    // what it lays out (a rect transform its anchored position).
    virtual void OnTransformParentChanged(Transform* previous, bool worldPositionStays) {
        (void)previous;
        (void)worldPositionStays;
    }

private:
    friend class GameObject;
    friend class Runtime;

    // Detaching a child leaves its slot empty; the list is squeezed when it is next read by index,
    // so detaching many children one at a time costs one pass, and indices answer as before.
    void attachChild(Transform& child);
    void detachChild(Transform& child);
    void squeezeChildren() const;

    Transform* parent_ = nullptr;
    mutable std::vector<Transform*> children_;  // null: an empty slot
    mutable std::size_t childHead_ = 0;         // slots before it are empty
    mutable std::size_t childHoles_ = 0;        // empty slots after childHead_
    mutable std::size_t slot_ = 0;              // this transform's slot in its parent's list
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    static inline std::uint64_t layoutEpoch_ = 0;
};

}  // namespace platform
