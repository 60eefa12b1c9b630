/*
 * Opens two places from a shortcut list: a dialog for the list's data, and the shortcut screen,
 * whose first tab is selected by a callback handed to the view stack.
 */
#include "game/ui/settings/shortcut_list_view.h"

#include <functional>

#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/service_screen.h"
#include "game/ui/settings/settings_names.h"
#include "game/ui/tab_selector.h"
#include "game/ui/view_stack_manager.h"

namespace {

const MenuSceneBehaviour::ClosedCallback& detailsClosed() {
    static const MenuSceneBehaviour::ClosedCallback callback = [] {};
    return callback;
}

// Does nothing when there is no object, no ServiceScreen on it, or an argument that is null or not
// a TabSelector.
void selectFirstTab(platform::GameObject* shown) {
    const platform::Ref<ServiceScreen> screen = shown ? shown->GetComponent<ServiceScreen>() : nullptr;
    if (!screen) return;
    if (const auto tabs = std::dynamic_pointer_cast<TabSelector>(screen->get_Argument()))
        tabs->SetSelectedIndex(0);
}

}  // namespace

void ShortcutListView::OpenDetails() {
    if (data_) MenuSceneBehaviour::OpenDialog(data_, detailsClosed());
}

void ShortcutListView::OpenShortcutScreen() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(SettingsNames::kShortcutScreen, true, selectFirstTab);
}
