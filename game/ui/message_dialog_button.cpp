/*
 * Fills in missing references from the object, keeping those already set.
 */
#include "game/ui/message_dialog_button.h"

void MessageDialogButton::LookUpMissing() {
    if (!button_) button_ = gameObject().GetComponent<platform::Button>();
    if (!label_) label_ = gameObject().GetComponentInChildren<platform::Text>();
}
