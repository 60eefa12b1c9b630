#include "platform/ui/button.h"

namespace platform {

bool Button::Click() {
    if (!interactable() || !isActiveAndEnabled()) return false;
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable()) Click();
}

}  // namespace platform
