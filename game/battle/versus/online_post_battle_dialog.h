#pragma once
// Opened when an online battle has ended: a rematch with the same fighter and deck, a rematch with a
// new choice, or the way out. Each rematch asks the peer for one and waits in the waiting dialog.
#include "game/ui/dialog_base.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/button.h"

class OnlinePostBattleDialog : public DialogBase {
public:
    // The three buttons, in order; each may be null.
    platform::Ref<platform::Button> SameButton;
    platform::Ref<platform::Button> NewChoiceButton;
    platform::Ref<platform::Button> LeaveButton;

    // The first button: back to the versus page.
    void RematchSame();
    // The second button: back to the fighter page.
    void RematchNewChoice();
    // The third button: the battle result screen takes over, and the link-lost dialog opens.
    void Leave();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;

private:
    void Rematch(int pageOnEnter);
    // Opens a dialog by name, shown once made, and goes.
    void OpenAndGo(const char* dialog);
};
