/*
 * Writes given or localized text to the label on the same object.
 */
#include "game/ui/localized_label.h"

#include "game/framework/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

void LocalizedLabel::SetLocalizedText(const std::optional<std::string>& key) {
    if (!key || !Localization::get_Loaded()) return;
    // A key without a translation leaves the current text standing.
    if (const std::optional<std::string> text = Localization::Get(*key)) SetText(*text);
}

void LocalizedLabel::SetText(const std::string& text) {
    // Looked up on every call, so nothing is cached.
    if (const platform::Ref<platform::Text> label = gameObject().GetComponent<platform::Text>())
        label->setText(text);
}
