/*
 * Opens the tabbed view at a chosen tab after closing the open dialogs. The tab is selected in the
 * view stack's callback, because the panel is only at hand there.
 */
#include "game/ui/home/menu_footer.h"

#include <vector>

#include "game/data/i_tabbed_screen.h"
#include "game/framework/component_lookup.h"
#include "game/ui/dialog_base.h"
#include "game/ui/home/home_names.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

void MenuFooter::OpenTab(int tab) {
    // Remembered even when no view stack exists and nothing opens.
    lastTab_ = tab;
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    // Closing changes the open list: walk a copy.
    const std::vector<platform::Ref<DialogBase>> open = stack->OpenDialogs();
    for (const platform::Ref<DialogBase>& dialog : open) {
        if (dialog) dialog->Close();
    }
    stack->Show(HomeNames::kTabbedPanel, true, [tab](platform::GameObject* panel) {
        if (!panel) return;
        if (ITabbedScreen* const screen = ComponentLookup::Find<ITabbedScreen>(*panel)) screen->SelectTab(tab);
    });
}
