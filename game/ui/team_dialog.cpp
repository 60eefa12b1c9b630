/*
 * Opens the team dialog by prefab name and finishes its set-up in a callback.
 */
#include "game/ui/team_dialog.h"

#include "game/ui/dialog_base.h"
#include "game/ui/view_stack_manager.h"

void ITeamDialog::Open(const platform::Ref<platform::Component>& opener, std::function<void(ITeamDialog&)> setup) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    stack->Open(kPrefabName, [opener, setup = std::move(setup)](DialogBase* dialog) {
        // A null dialog or one that lacks the interface gives null here, and is then neither
        // activated nor set up.
        ITeamDialog* const team = dynamic_cast<ITeamDialog*>(dialog);
        if (!opener || !team) return;
        dialog->gameObject().SetActive(true);
        if (setup) setup(*team);
    });
}
