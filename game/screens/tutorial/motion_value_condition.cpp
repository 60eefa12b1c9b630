/*
 * Compares the first player's motion value with a threshold, reading it afresh at each check
 * through the match's first entry and its proxy. A missing match logs an error at every check,
 * while a missing proxy is silently false.
 */
#include "game/screens/tutorial/motion_value_condition.h"

#include "game/battle/bridge/battle_player_proxy.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/framework/debug_log.h"
#include "game/screens/tutorial/tutorial_match.h"

BattlePlayerControllers* MotionValueCondition::GetPlayerControllers() {
    BattlePlayerControllers* const controllers = FindTutorialMatch();
    if (!controllers) DebugLog::LogError(kNoMatch);
    return controllers;
}

bool MotionValueCondition::OnCheck() {
    BattlePlayerControllers* const controllers = GetPlayerControllers();
    if (!controllers) return false;
    const auto& proxy = controllers->Entries.front()->get_Proxy();
    if (!proxy) return false;
    const float value = proxy->GetMotionValue();
    // Strict both ways: a NaN never holds.
    switch (Mode) {
        // Equality fails in both modes: with Threshold 1.0, a value of 1.0 is neither below nor
        // above.
        case 0: return value < Threshold;
        case 1: return value > Threshold;
        default: return false;
    }
}
