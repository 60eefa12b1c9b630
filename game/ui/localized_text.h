#pragma once
// A text bound to a localisation key: on start-up, and on Refresh, the key's text goes into the label
// and the input field found on the same object.
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

class LocalizedText : public BaseBehaviour {
public:
    std::string Key;

    void Refresh();
    // An empty text changes nothing.
    void SetText(const std::string& text);

protected:
    void Start() override;

private:
    platform::Ref<platform::Text> label_;
    platform::Ref<platform::InputField> input_;
};
