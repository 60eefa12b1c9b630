#pragma once

// An on/off UI component: setting isOn to a new value notifies the listeners; a click flips it while
// the toggle is interactable.

#include <functional>
#include <vector>

#include "platform/core/behaviour.h"

namespace platform {

class Toggle final : public Behaviour {
public:
    bool isOn() const { return isOn_; }
    // Notifies only when the value changes.
    void setIsOn(bool on);
    // Without notifying.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void AddValueChangedListener(std::function<void(bool)> listener) {
        listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // Flips the value when interactable, active and enabled; answers whether it did.
    bool Click();

private:
    bool isOn_ = false;
    bool interactable_ = true;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace platform
