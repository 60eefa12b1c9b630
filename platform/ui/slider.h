#pragma once
// A slider: a value kept between a minimum and a maximum; setting a new value notifies the listeners
// in the order added.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/selectable.h"

namespace platform {

class Slider final : public Selectable {
public:
    using Listener = std::function<void(float)>;
    using ListenerId = std::uint64_t;

    float minValue = 0.0f;
    float maxValue = 1.0f;

    float value() const { return value_; }
    // Clamped into [minValue, maxValue]; notifies only when the value changes.
    void setValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Clamp(value); }
    // The value's place between the bounds, 0 to 1.
    float normalizedValue() const;

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    float Clamp(float value) const;

    float value_ = 0.0f;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
