#pragma once

// An on/off UI component: value-changed listeners in the order added, called with the new state each
// time the state changes. The event system (or a test) switches it with setIsOn.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/behaviour.h"

namespace platform {

class Toggle : public Behaviour {
public:
    using Listener = std::function<void(bool)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t listenerCount() const { return listeners_.size(); }

    bool isOn() const { return isOn_; }
    // Notifies only on a change.
    void setIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(on);
    }

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
    bool isOn_ = false;
};

}  // namespace platform
