#pragma once
// Asks whether to leave online play: leaving drops the link and the versus client, and the dialog.
#include "game/ui/dialog_base.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"

class OnlineLeaveDialog : public DialogBase {
public:
    platform::Ref<platform::Button> LeaveButton;

    void Leave();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
};
