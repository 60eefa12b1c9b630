/*
 * Records a transform, and on request its whole subtree, as a tree of snapshots that Restore walks
 * from the top down.
 */
#include "game/battle_fx/sequencer/transform_snapshot.h"

#include <stdexcept>

TransformSnapshot TransformSnapshot::Create(platform::Transform* transform, bool withChildren) {
    if (!transform) throw std::invalid_argument("TransformSnapshot: no transform to save");
    TransformSnapshot snapshot;
    snapshot.transform_ = transform;
    snapshot.parent_ = transform->parent();
    snapshot.localPosition_ = transform->localPosition();
    snapshot.localRotation_ = transform->localRotation();
    snapshot.localScale_ = transform->localScale();
    if (withChildren) {
        // Set before the loop, so a transform without children still gets an empty list:
        // HasChildren tells that children were asked for, not that there were some.
        snapshot.children_.emplace();
        for (int i = 0; i < transform->childCount(); ++i)
            snapshot.children_->push_back(Create(&transform->GetChild(i), true));
    }
    return snapshot;
}

void TransformSnapshot::Restore() const {
    platform::Transform* transform = transform_.get();
    if (!transform) return;
    platform::Transform* parent = parent_.get();
    // The parent goes first because keeping the world pose rewrites the local values, which the
    // lines below then set.
    if (transform->parent() != parent) transform->SetParent(parent, true);
    transform->setLocalPosition(localPosition_);
    transform->setLocalRotation(localRotation_);
    transform->setLocalScale(localScale_);
    if (children_) {
        for (const TransformSnapshot& child : *children_) child.Restore();
    }
}
