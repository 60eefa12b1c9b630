/*
 * Presses a button from code or a pointer click; only left clicks that pass IsInteractable reach
 * Click.
 */
#include "platform/ui/button.h"

namespace platform {

bool Button::Click() {
    if (!interactable() || !isActiveAndEnabled()) return false;
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Click();
}

}  // namespace platform
