#pragma once

// A clickable UI component: click listeners in the order added, and an interactable switch. A pointer
// click from the event system presses it while it is interactable (its own switch and its canvas
// groups); code presses it with Click.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // Answers an id that RemoveListener takes.
    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Its own switch and its canvas groups allow interaction.
    bool IsInteractable() const;

    // Runs the listeners when the button is interactable, active and enabled; answers whether it did.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;
    // Held down by a pointer now (it takes presses so that the drag of a view around it cancels them).
    bool pressed() const { return pressed_; }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    bool pressed_ = false;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
    bool interactable_ = true;
};

}  // namespace platform
