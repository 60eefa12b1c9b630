#pragma once

// An event without arguments: listeners run in the order added, each removable by the id AddListener
// answers. A listener may add or remove listeners; a raise runs the ones present when it began.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class UIEvent {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke() const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener();
    }

private:
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
