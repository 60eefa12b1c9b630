/*
 * Starts like any focus step, then switches off the first player's action mask and clears it.
 */
#include "game/screens/tutorial/tutorial_focus_card_action.h"

#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"

void TutorialFocusCardAction::OnExecute() {
    TutorialFocusAction::OnExecute();
    GameManager* const manager = GameManager::get_Instance();
    const std::shared_ptr<BattlePlayerControllers> controllers =
        manager ? manager->get_PlayerControllers() : nullptr;
    // Without a match or a first entry the mask is left alone and the step still runs.
    if (!controllers || controllers->Entries.empty() || !controllers->Entries.front()) return;
    BattlePlayerEntry& entry = *controllers->Entries.front();
    entry.set_ActionMaskEnabled(false);
    entry.set_ActionMask(0);
}
