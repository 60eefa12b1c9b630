#pragma once

// The drag handle of a list item: while dragged the item is lifted onto the drag layer so that it
// draws above every panel, stops blocking raycasts so that the list under the pointer can be found,
// follows the pointer on a rectangle's plane (optionally along one axis) and reports the three phases
// of the drag to the list that bound it. Where the item lands is the list's decision.

#include <functional>

#include "game/framework/base_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

class ListViewCell : public BaseBehaviour,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
public:
    using CellCallback = std::function<void(ListViewCell&)>;

    // Axis modes: free, keep the height, keep the horizontal position; any other value keeps both.
    static constexpr int kAxisFree = 0;
    static constexpr int kAxisHorizontalOnly = 1;
    static constexpr int kAxisVerticalOnly = 2;
    static constexpr const char* kDroppedOn = "ListViewCell: dropped on ";

    CellCallback DragCallback;
    CellCallback EndCallback;
    CellCallback BeginCallback;
    int AxisMode = kAxisFree;
    bool FollowHoveredRect = true;
    // The object of the list that bound the cell, and of the list that accepted it in this drag.
    platform::Ref<platform::GameObject> Owner;
    platform::Ref<platform::GameObject> DropOwner;
    // Taken from the view stack's top layer at start-up when not assigned. Without one nothing drags.
    platform::Ref<platform::Transform> DragLayer;

    bool Dragging() const { return dragging_; }
    void SetDragging(bool dragging) { dragging_ = dragging; }
    // The latest drag message.
    const platform::PointerEventData& PointerData() const { return pointerData_; }
    void SetPointerData(const platform::PointerEventData& data) { pointerData_ = data; }
    // The object under the pointer in the latest drag message; none without one.
    platform::GameObject* PointerTarget() const {
        return pointerData_.pointerCurrentRaycast.gameObject.get();
    }
    // The cell's parent when the drag began (the list puts the item back in its place).
    platform::Transform* ParentBeforeDrag() const { return parentBeforeDrag_.get(); }

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    // Follows the latest pointer position on the drag plane, then the drag callback.
    void UpdatePosition();

protected:
    void Start() override;

private:
    void BlockRaycasts(bool block) const;

    platform::PointerEventData pointerData_;
    bool dragging_ = false;
    platform::Ref<platform::RectTransform> dragPlane_;
    platform::Ref<platform::Transform> parentBeforeDrag_;
};
