#pragma once
// The tutorial popups: a dialog with a close button, and the two texts a popup task writes into it.
#include "game/framework/base_behaviour.h"
#include "game/ui/dialog_base.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class PopupDialog : public DialogBase {
public:
    platform::Ref<platform::Button> CloseButton;
};

class PopupTextView : public BaseBehaviour {
public:
    platform::Ref<platform::Text> Title;
    platform::Ref<platform::Text> Message;
};
