/*
 * Raises the versus view as a cover, asks the game manager to end the battle and completes the
 * action once the manager calls back.
 */
#include "game/screens/fighters/leave_battle_action.h"

#include "game/battle/game_manager.h"
#include "game/screens/home/unit_compare_view.h"
#include "game/screens/home/versus_names.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"

void LeaveBattleAction::OnExecute() {
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Show(VersusNames::kViewName, true, &LeaveBattleAction::OnCoverShown);
    GameManager* manager = GameManager::get_Instance();
    // With no manager there is no callback to wait for, so the action finishes at once instead of
    // running on forever.
    if (!manager) {
        Finish();
        return;
    }
    manager->EndBattle(false, false, [this] { Finish(); });
}

void LeaveBattleAction::OnCoverShown(platform::GameObject* view) {
    if (!view) return;
    if (const platform::Ref<UnitCompareView> cover = view->GetComponent<UnitCompareView>())
        cover->Show(nullptr, nullptr, false, nullptr);
}

void LeaveBattleAction::Finish() {
    // The callback may come after the action has already stopped; the test keeps it from ending
    // twice.
    if (isRunning()) EndAction(true);
}
