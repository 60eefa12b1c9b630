#pragma once

// The base of the UI controls a pointer presses: an interactable switch that canvas groups above can
// also turn off, and whether a pointer holds it down. It takes the presses under it, so a view that
// drags around it (a scroll view) releases it without a click when the drag begins. Only the left
// button (or a finger) presses it; the right and middle buttons pass it by, as they do its click.

#include "platform/core/behaviour.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Its own switch and its canvas groups allow interaction.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace platform
