#include "platform/ui/button.h"

#include <algorithm>

namespace platform {

Button::ListenerId Button::AddListener(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Button::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

bool Button::Click() {
    if (!interactable() || !isActiveAndEnabled()) return false;
    // A listener may add or remove listeners: run the ones present at the click.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) Click();
}

}  // namespace platform
