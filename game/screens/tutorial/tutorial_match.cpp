/*
 * Looks up the running match's controllers and hands them out only when the first entry is there,
 * so callers need a single null check.
 */
#include "game/screens/tutorial/tutorial_match.h"

#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"

BattlePlayerControllers* FindTutorialMatch() {
    GameManager* const manager = GameManager::get_Instance();
    BattlePlayerControllers* const controllers = manager ? manager->get_PlayerControllers().get() : nullptr;
    if (controllers && !controllers->Entries.empty() && controllers->Entries.front()) return controllers;
    return nullptr;
}
