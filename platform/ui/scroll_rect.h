#pragma once
// A scroll view: a content rectangle moved inside a viewport (clip the viewport with a RectMask2D) by
// the event system's drags, horizontally or vertically. The normalised positions run 0 to 1: left to
// right, bottom to top; content no larger than the viewport stays at 0. A derived view extends the
// drag hooks and calls these versions.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    // The content's parent when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = false;

    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    bool dragging() const { return dragging_; }
    // The content moves only while dragged here (no inertia), so there is no movement to stop.
    void StopMovement() {}

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* viewRect() const;
    // How far the content can move on an axis (0 when it fits).
    float travel(bool onX) const;

    bool dragging_ = false;
};

}  // namespace platform
