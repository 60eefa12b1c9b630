/*
 * Carries out a button's panel action; the result tells whether the mode is known, not whether
 * anything was shown.
 */
#include "game/ui/view_opener.h"

#include "game/ui/view_stack_manager.h"

bool ViewOpener::Execute() {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (Mode == kRaiseEvent) {
        if (OnExecute) OnExecute();
        return true;
    }
    if (Mode != kShow && Mode != kToggle) return false;
    if (!stack) return true;
    platform::GameObject* panel = stack->FindPanel(ViewName);
    if (Mode == kToggle) {
        if (!panel) return true;
        if (panel->activeSelf()) {
            stack->Hide(ViewName);
            return true;
        }
    } else if (OnlyIfInactive && (!panel || panel->activeSelf())) {
        // With OnlyIfInactive a panel not yet loaded is left alone; without it, Show loads the
        // panel.
        return true;
    }
    stack->Show(ViewName, HideOthers, nullptr);
    return true;
}
