#pragma once

// An on/off UI component: setting isOn to a new value notifies the listeners in the order added; a
// click flips it while the toggle is interactable.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/pointer_handlers.h"
#include "platform/ui/selectable.h"

namespace platform {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    using Listener = std::function<void(bool)>;
    using ListenerId = std::uint64_t;
    // How the check graphic follows the value: a short fade, or none (it switches at once).
    enum class Transition { Fade, None };
    Transition toggleTransition = Transition::Fade;

    bool isOn() const { return isOn_; }
    // Notifies only when the value changes.
    void setIsOn(bool on);
    // Without notifying.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    // The id removes that listener again.
    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void AddValueChangedListener(Listener listener) { AddListener(std::move(listener)); }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Flips the value when interactable, active and enabled; answers whether it did.
    bool Click();

    // A pointer click flips it when its canvas groups also allow interaction.
    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool isOn_ = false;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace platform
