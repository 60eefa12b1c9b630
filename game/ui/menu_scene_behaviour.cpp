#include "game/ui/menu_scene_behaviour.h"

#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

void MenuSceneBehaviour::OpenDialog(std::shared_ptr<RewardSummary> summary, ClosedCallback onClosed) {
    const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance();
    if (!stack) return;
    stack->ShowKeepingOthers(kViewName, [summary = std::move(summary),
                                         onClosed = std::move(onClosed)](platform::GameObject* shown) {
        const platform::Ref<MenuSceneBehaviour> screen =
            shown ? shown->GetComponent<MenuSceneBehaviour>() : nullptr;
        if (!screen) return;
        screen->SetSummary(summary);
        screen->OnClosed = onClosed;
    });
}
