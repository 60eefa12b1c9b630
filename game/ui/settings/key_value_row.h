#pragma once
// One row of a key text and a value text.
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class KeyValueRow : public BaseBehaviour {
public:
    platform::Ref<platform::Text> KeyText;
    platform::Ref<platform::Text> ValueText;

    void SetTexts(std::string key, std::string value);
};
