/*
 * Keeps settings numbered from 1 in a zero-based array: index 8 lands in slot 7, while 0 and 9 are
 * refused.
 */
#include "game/battle/battle_setup_component.h"

#include <string>

#include "game/framework/debug_log.h"

void BattleSetupComponent::Set(int32_t index, int32_t value) {
    // Testing below 1 first keeps a negative index away from the unsigned cast, where it would
    // wrap.
    if (index < 1 || static_cast<std::size_t>(index) > kSettingCount) {
        DebugLog::LogWarning(std::string("BattleSetupComponent: no setting {0}"), index);
        return;
    }
    settings_[static_cast<std::size_t>(index - 1)] = value;
    DebugLog::Log(std::string(kSetLog), index, value);
}
