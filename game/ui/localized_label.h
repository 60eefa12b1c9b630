#pragma once
// A label that writes into the text component on its own object, directly or by localization key.
#include <optional>
#include <string>

#include "platform/core/behaviour.h"

class LocalizedLabel : public platform::Behaviour {
public:
    // The key's localized text; nothing for no key, or while the localization tables are not loaded.
    void SetLocalizedText(const std::optional<std::string>& key);
    // Sets the text of the object's text component, when it has one.
    void SetText(const std::string& text);
};
