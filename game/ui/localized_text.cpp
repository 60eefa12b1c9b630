/*
 * Caches the label and input field in Start, then fills them from the key.
 */
#include "game/ui/localized_text.h"

#include "game/framework/localization.h"

void LocalizedText::Start() {
    label_ = GetComponent<platform::Text>();
    input_ = GetComponent<platform::InputField>();
    Refresh();
}

void LocalizedText::Refresh() {
    if (Key.empty()) return;
    // A key without a translation keeps the text already shown.
    if (const auto text = Localization::Get(Key)) SetText(*text);
}

void LocalizedText::SetText(const std::string& text) {
    if (text.empty()) return;
    if (label_) label_->setText(text);
    if (input_) input_->setText(text);
}
