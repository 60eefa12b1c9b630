#include "game/screens/tutorial/motion_value_condition.h"

#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/framework/debug_log.h"

BattlePlayerControllers* MotionValueCondition::GetPlayerControllers() {
    GameManager* const manager = GameManager::get_Instance();
    BattlePlayerControllers* const controllers = manager ? manager->get_PlayerControllers().get() : nullptr;
    if (controllers && !controllers->Entries.empty() && controllers->Entries.front()) return controllers;
    DebugLog::LogError(kNoMatch);
    return nullptr;
}

bool MotionValueCondition::OnCheck() {
    BattlePlayerControllers* const controllers = GetPlayerControllers();
    if (!controllers) return false;
    const auto& proxy = controllers->Entries.front()->get_Proxy();
    if (!proxy) return false;
    const float value = proxy->GetMotionValue();
    // Strict both ways: a NaN never holds.
    switch (Mode) {
        case 0: return value < Threshold;
        case 1: return value > Threshold;
        default: return false;
    }
}
