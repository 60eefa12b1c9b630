#pragma once

// A clickable UI component: click listeners in the order added, and an interactable switch. The event
// system (or a test) presses it with Click.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/behaviour.h"

namespace platform {

class Button : public Behaviour {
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

    // Runs the listeners when the button is interactable, active and enabled; answers whether it did.
    bool Click();

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
    bool interactable_ = true;
};

}  // namespace platform
