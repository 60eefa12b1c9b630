#pragma once

// A clickable UI component: click listeners in the order added, and an interactable switch. A pointer
// click from the event system presses it while it is interactable (its own switch and its canvas
// groups); code presses it with Click.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // Answers an id that RemoveListener takes.
    ListenerId AddListener(Listener listener);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Runs the listeners when the button is interactable, active and enabled; answers whether it did.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
