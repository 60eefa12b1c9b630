/*
 * Flips an on/off value and tells its listeners: a left click runs through Click into setIsOn,
 * whose same-value test stops needless calls.
 */
#include "platform/ui/toggle.h"

namespace platform {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the calls, so a listener that sets the same value again returns at the test
    // above instead of recursing.
    isOn_ = on;
    const auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& [id, listener] : listeners) listener(on);
}

bool Toggle::Click() {
    if (!interactable() || !isActiveAndEnabled()) return false;
    setIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Click();
}

}  // namespace platform
