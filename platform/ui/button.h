#pragma once

// A clickable UI component: click listeners in the order added, and an interactable switch. A pointer
// click from the event system presses it while it is interactable (its own switch and its canvas
// groups); code presses it with Click.

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    using Listener = UIEvent::Listener;
    using ListenerId = UIEvent::ListenerId;

    // Answers an id that RemoveListener takes.
    ListenerId AddListener(Listener listener) { return onClick_.AddListener(std::move(listener)); }
    void RemoveListener(ListenerId id) { onClick_.RemoveListener(id); }
    void RemoveAllListeners() { onClick_.RemoveAllListeners(); }
    std::size_t listenerCount() const { return onClick_.listenerCount(); }

    // Runs the listeners when the button is interactable, active and enabled; answers whether it did.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent onClick_;
};

}  // namespace platform
