#pragma once

// One button slot of a message dialog: its button and label, looked up on start-up when not set.

#include "game/framework/base_behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class MessageDialogButton : public BaseBehaviour {
public:
    platform::Text* Label() const { return label_.get(); }
    void SetLabel(platform::Text* label) { label_ = label; }
    platform::Button* Button() const { return button_.get(); }
    void SetButton(platform::Button* button) { button_ = button; }

    // The button on this object and the first active text on it or below, for each one missing.
    void LookUpMissing();

protected:
    void Awake() override { LookUpMissing(); }

private:
    platform::Ref<platform::Text> label_;
    platform::Ref<platform::Button> button_;
};
