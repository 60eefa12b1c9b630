#include "game/battle/post_player_switches_task.h"

#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/debug_log.h"

void PostPlayerSwitchesTask::OnExecute() {
    const GameManager* const manager = GameManager::get_Instance();
    const BattlePlayerControllers* const controllers = manager ? manager->get_PlayerControllers().get() : nullptr;
    if (!controllers) {
        // Without a match there is nobody to post to: the error is all that happens.
        DebugLog::LogError(kNoControllers);
    } else {
        controllers->PostPlayerSwitches(FirstSwitch ? 1 : 0, SecondSwitch ? 1 : 0);
    }
    EndAction(true);
}
