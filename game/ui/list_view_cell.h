#pragma once

// The drag handle of a list item: while dragged the item is lifted onto the drag layer so that it
// draws above every panel, stops blocking raycasts so that the list under the pointer can be found,
// follows the pointer on a rectangle's plane (optionally along one axis) and reports the three phases
// of the drag to the list that bound it. Where the item lands is the list's decision.

#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

namespace platform {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace platform

class ListViewCell : public BaseBehaviour {
public:
    using CellCallback = std::function<void(ListViewCell&)>;

    // Axis modes: free, keep the height, keep the horizontal position; any other value keeps both.
    static constexpr int kAxisFree = 0;
    static constexpr int kAxisHorizontalOnly = 1;
    static constexpr int kAxisVerticalOnly = 2;

    CellCallback DragCallback;
    CellCallback EndCallback;
    CellCallback BeginCallback;
    int AxisMode = kAxisFree;
    bool FollowHoveredRect = true;
    // The object of the list that bound the cell, and of the list that accepted it in this drag.
    platform::Ref<platform::GameObject> Owner;
    platform::Ref<platform::GameObject> DropOwner;
    // Taken from the view stack's top layer at start-up when not assigned.
    platform::Ref<platform::Transform> DragLayer;

    bool Dragging() const { return dragging_; }
    // The object under the pointer in the latest drag message; none without one.
    platform::GameObject* PointerTarget() const { return pointerTarget_.get(); }
    // Follows the latest pointer position again, then the drag callback.
    void UpdatePosition();

protected:
    void Start() override;

private:
    platform::Ref<platform::GameObject> pointerTarget_;
    bool dragging_ = false;
};
