#pragma once

// The saved state of a transform: its parent and local values, and optionally its children's.

#include <optional>
#include <vector>

#include "platform/core/transform.h"

class TransformSnapshot {
public:
    // std::invalid_argument for no transform.
    static TransformSnapshot Create(platform::Transform* transform, bool withChildren);

    // Back under the saved parent (keeping the world pose), then the saved local values, then the
    // children's snapshots in order.
    void Restore() const;

    platform::Transform* SavedTransform() const { return transform_.get(); }
    platform::Transform* SavedParent() const { return parent_.get(); }
    bool HasChildren() const { return children_.has_value(); }

private:
    platform::Ref<platform::Transform> transform_;
    platform::Ref<platform::Transform> parent_;
    platform::Vector3 localPosition_;
    platform::Quaternion localRotation_;
    platform::Vector3 localScale_;
    std::optional<std::vector<TransformSnapshot>> children_;
};
