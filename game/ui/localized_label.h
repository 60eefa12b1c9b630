#pragma once
// A label that writes into the text component on its own object. (The localized lookup by key comes
// with the localization of the HUD's texts.)
#include <string>

#include "platform/core/behaviour.h"

class LocalizedLabel : public platform::Behaviour {
public:
    // Sets the text of the object's text component, when it has one.
    void SetText(const std::string& text);
};
