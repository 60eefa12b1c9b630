#pragma once
// Writes one text.
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class TextLabelView : public BaseBehaviour {
public:
    // Set in the prefab; the view does not read it.
    platform::Ref<platform::Object> Reference;
    platform::Ref<platform::Text> Label;

    void SetText(const std::string& text) {
        if (Label) Label->setText(text);
    }
};
