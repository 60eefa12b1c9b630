/*
 * Moves a list item with the pointer and tells its list about it through callbacks. OnBeginDrag
 * lifts the item onto the drag layer, UpdatePosition places it for each drag message, and
 * OnEndDrag reports the end without restoring the parent.
 */
#include "game/ui/list_view_cell.h"

#include <optional>
#include <string>

#include "game/framework/debug_log.h"
#include "game/ui/view_stack_manager.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform_utility.h"

void ListViewCell::Start() {
    if (DragLayer) return;
    if (platform::Ref<ViewStackManager> manager = ViewStackManager::Instance())
        DragLayer = manager->TopLayer();
}

void ListViewCell::BlockRaycasts(bool block) const {
    if (platform::Ref<platform::CanvasGroup> group = gameObject().GetComponent<platform::CanvasGroup>()) {
        group->blocksRaycasts = block;
    }
}

void ListViewCell::OnBeginDrag(platform::PointerEventData& eventData) {
    pointerData_ = eventData;
    platform::Transform* layer = DragLayer.get();
    if (!layer) return;
    // Cleared so that a drop accepted in an earlier drag is not reported for this one.
    DropOwner = nullptr;
    // Must be read before SetParent, or the drag layer itself would be remembered.
    parentBeforeDrag_ = transform().parent();
    transform().SetParent(layer, true);
    transform().SetAsLastSibling();
    BlockRaycasts(false);
    dragPlane_ = FollowHoveredRect ? dynamic_cast<platform::RectTransform*>(&transform())
                                   : dynamic_cast<platform::RectTransform*>(layer);
    dragging_ = true;
    // This already runs DragCallback, so its first call comes before BeginCallback.
    UpdatePosition();
    if (BeginCallback) BeginCallback(*this);
}

void ListViewCell::OnDrag(platform::PointerEventData& eventData) {
    pointerData_ = eventData;
    // A drag that could not begin (no drag layer) only keeps the pointer.
    if (dragging_) UpdatePosition();
}

void ListViewCell::OnEndDrag(platform::PointerEventData& eventData) {
    pointerData_ = eventData;
    BlockRaycasts(true);
    if (EndCallback) EndCallback(*this);
    if (platform::GameObject* owner = DropOwner.get()) DebugLog::Log(kDroppedOn + owner->name());
    // Cleared last, so Dragging() is still true inside EndCallback.
    dragging_ = false;
}

void ListViewCell::UpdatePosition() {
    if (FollowHoveredRect) {
        // With nothing under the pointer, the last plane stays in use.
        if (platform::GameObject* entered = pointerData_.pointerEnter.get()) {
            if (auto* rect = dynamic_cast<platform::RectTransform*>(&entered->transform())) dragPlane_ = rect;
        }
    }
    if (const platform::RectTransform* plane = dragPlane_.get()) {
        const std::optional<platform::Vector3> point =
            platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                *plane, pointerData_.position, pointerData_.pressEventCamera.get());
        // Without a point on the plane the item stays where it is, but DragCallback still runs.
        if (point) {
            const platform::Vector3 current = transform().position();
            platform::Vector3 next = *point;
            // With the item at (10, 20) and the point at (50, 60), horizontal gives (50, 20),
            // vertical (10, 60) and an unknown mode (10, 20). Depth comes from the point in every
            // mode.
            if (AxisMode == kAxisHorizontalOnly) {
                next.y = current.y;
            } else if (AxisMode == kAxisVerticalOnly) {
                next.x = current.x;
            } else if (AxisMode != kAxisFree) {
                next.x = current.x;
                next.y = current.y;
            }
            transform().setPosition(next);
            transform().setRotation(plane->rotation());
        }
    }
    if (DragCallback) DragCallback(*this);
}
