#pragma once
// A small multicast notification: handlers are called in the order they connected.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    // Identifies one connection; 0 is never handed out.
    using Connection = std::uint64_t;

    Connection connect(Handler handler) {
        std::lock_guard lock(mutex_);
        auto slot = std::make_shared<Slot>(Slot{next_, std::move(handler), true});
        slots_.push_back(slot);
        return next_++;
    }

    void disconnect(Connection id) {
        std::lock_guard lock(mutex_);
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->connected = false;
                slots_.erase(it);
                return;
            }
        }
    }

    // Disconnects every handler.
    void clear() {
        std::lock_guard lock(mutex_);
        for (auto& slot : slots_) slot->connected = false;
        slots_.clear();
    }

    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return slots_.size();
    }

    // Calls every handler connected when the emit began, skipping those disconnected meanwhile. A
    // handler that throws does not keep the others from running; the first error is rethrown at the end.
    void emit(Args... args) const {
        std::vector<std::shared_ptr<Slot>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = slots_;
        }
        std::exception_ptr first;
        for (const auto& slot : snapshot) {
            if (!isConnected(*slot)) continue;
            try {
                slot->handler(args...);
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        if (first) std::rethrow_exception(first);
    }

private:
    struct Slot {
        Connection id;
        Handler handler;
        bool connected;
    };

    bool isConnected(const Slot& slot) const {
        std::lock_guard lock(mutex_);
        return slot.connected;
    }

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Slot>> slots_;
    Connection next_ = 1;
};

}  // namespace platform
