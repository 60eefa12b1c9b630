#pragma once
// A button with a label: a click hands the label's current text to the callback.
#include <functional>
#include <string>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class ButtonView : public BaseBehaviour {
public:
    using TextCallback = std::function<void(const std::string& text)>;

    platform::Ref<platform::Button> Button;
    platform::Ref<platform::Text> Label;
    TextCallback Callback;

    // The label's text now; empty without a label.
    std::string LabelText() const { return Label ? Label->text() : std::string(); }
    void OnButtonClicked();

protected:
    void Awake() override;
};
