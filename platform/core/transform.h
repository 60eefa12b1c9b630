#pragma once
// Position, rotation and scale of a game object, and its place in the object hierarchy. A child's world
// transform is its parent's applied to its local one.
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents (null: to the scene root). With worldPositionStays the world pose is kept; otherwise
    // the local values are. Parenting under itself or a descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;
    // A direct child by name, or a descendant by a path of names ("arm/hand"); null when absent.
    Transform* Find(std::string_view nameOrPath) const;

    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; }
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& r) { localRotation_ = r; }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { localScale_ = s; }

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Quaternion rotation() const;
    void setRotation(const Quaternion& world);

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

private:
    friend class GameObject;
    friend class Runtime;
    Vector3 lossyScale() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace platform
