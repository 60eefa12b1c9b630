#pragma once
// Hands a stored value to a callback whenever its toggle is switched on; switching off does nothing.
#include <functional>
#include <utility>

#include "platform/core/object.h"
#include "platform/ui/toggle.h"

template <class T>
class ToggleValueBinding {
public:
    using ValueCallback = std::function<void(const T& value)>;

    platform::Ref<platform::Toggle> Toggle;
    T Value{};

    const ValueCallback& get_Callback() const { return callback_; }
    void set_Callback(ValueCallback callback) { callback_ = std::move(callback); }

    // The listener holds this binding: it must outlive the toggle's listeners (Unbind before it goes).
    void Bind(ValueCallback callback) {
        callback_ = std::move(callback);
        if (Toggle) Toggle->AddListener([this](const bool isOn) { OnValueChanged(isOn); });
    }
    // Every listener of the toggle goes, also those other code added.
    void Unbind() {
        if (Toggle) Toggle->RemoveAllListeners();
    }
    void OnValueChanged(const bool isOn) {
        if (isOn && callback_) callback_(Value);
    }

private:
    ValueCallback callback_;
};
