/*
 * Sets the label's text and the target's state, skipping whichever is unset.
 */
#include "game/screens/menu/text_enable_view.h"

void TextEnableView::Set(const std::string& text, bool enabled) {
    if (Label) Label->setText(text);
    if (Target) Target->setEnabled(enabled);
}
