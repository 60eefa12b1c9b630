/*
 * Both references are optional; the text is set before the object is activated.
 */
#include "game/ui/message_panel.h"

void MessagePanel::ShowText(const std::string& text) {
    if (messageText) messageText->setText(text);
    if (innerObject) innerObject->SetActive(true);
}
