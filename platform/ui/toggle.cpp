#include "platform/ui/toggle.h"

#include "platform/ui/canvas_group.h"

namespace platform {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    const auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& [id, listener] : listeners) listener(on);
}

bool Toggle::Click() {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    setIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (CanvasGroup::GroupsAllowInteraction(gameObject())) Click();
}

void Toggle::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
    pressed_ = true;
}

void Toggle::OnPointerUp(PointerEventData& eventData) {
    (void)eventData;
    pressed_ = false;
}

}  // namespace platform
