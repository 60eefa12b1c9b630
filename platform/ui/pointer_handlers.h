#pragma once

// What a component implements to take pointer events. The event system sends each event to the
// nearest object, at or above the one under the pointer, that has an active and enabled component
// implementing the handler, and there to every such component in component order.

#include "platform/ui/pointer_event_data.h"

namespace platform {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Once the pointer has moved the drag threshold from where it was pressed.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Every frame the pointer moves while dragging; the object that has it is the drag's object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

// When the dragging pointer is released or cancelled.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
