/*
 * Converts drags and normalised positions into the content's anchored position and back. That
 * position is the only scroll offset kept, and both directions measure it against travel(), so
 * resizing the content or viewport changes the normalised value reported. x runs from -travel to 0
 * and y from 0 to travel, which meets the viewport's edges when the content's anchors and pivot
 * are at its top-left.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event_data.h"

namespace platform {

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    // Null for a root or under a plain transform; travel() then reports 0.
    return content ? dynamic_cast<RectTransform*>(content->parent()) : nullptr;
}

float ScrollRect::travel(const bool onX) const {
    const RectTransform* view = viewRect();
    if (!content || !view) return 0.0f;
    const float extra =
        onX ? content->rect().width - view->rect().width : content->rect().height - view->rect().height;
    return std::max(extra, 0.0f);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const float range = travel(true);
    // A positive range also proves content is set. With 200 of travel, x = -50 reads 0.25.
    return range > 0.0f ? std::clamp(-content->anchoredPosition().x / range, 0.0f, 1.0f) : 0.0f;
}

void ScrollRect::setHorizontalNormalizedPosition(const float position) {
    if (!content) return;
    Vector2 at = content->anchoredPosition();
    at.x = -std::clamp(position, 0.0f, 1.0f) * travel(true);
    content->setAnchoredPosition(at);
}

// The content's top at the viewport's top is 1: moving it up shows what lies lower.
float ScrollRect::verticalNormalizedPosition() const {
    const float range = travel(false);
    return range > 0.0f ? std::clamp(1.0f - content->anchoredPosition().y / range, 0.0f, 1.0f) : 0.0f;
}

void ScrollRect::setVerticalNormalizedPosition(const float position) {
    if (!content) return;
    Vector2 at = content->anchoredPosition();
    // With 200 of travel, 0.75 puts y at 50; with none, y becomes 0.
    at.y = (1.0f - std::clamp(position, 0.0f, 1.0f)) * travel(false);
    content->setAnchoredPosition(at);
}

void ScrollRect::OnBeginDrag(PointerEventData& /*eventData*/) {
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    // A derived OnBeginDrag that skips the base version leaves dragging_ false, and the content
    // stays put.
    if (!content || !dragging_) return;
    // Screen pixels to canvas units.
    Canvas* canvas = Canvas::Of(*content);
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // At scale factor 2, a 30 pixel drag moves the content 15 units.
    const float factor = root && root->scaleFactor() > 0.0f ? root->scaleFactor() : 1.0f;
    Vector2 at = content->anchoredPosition();
    if (horizontal) at.x = std::clamp(at.x + eventData.delta.x / factor, -travel(true), 0.0f);
    if (vertical) at.y = std::clamp(at.y + eventData.delta.y / factor, 0.0f, travel(false));
    content->setAnchoredPosition(at);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

}  // namespace platform
