/*
 * Gets the controllers from the registered match host and checks them, so callers may use the
 * first entry without testing it. The returned pointer is not owned; use it within the call.
 */
#include "game/boot/tasks/match_check.h"

#include "game/boot/tasks/boot_task_names.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/services/match_host.h"

BattlePlayerControllers* BootTasks::CheckedMatch() {
    const IMatchHost* const host = ServiceLocator::Find<IMatchHost>();
    BattlePlayerControllers* const match = host ? host->get_PlayerControllers().get() : nullptr;
    if (!match || match->Entries.empty() || !match->Entries.front()) {
        DebugLog::LogError(BootTaskNames::kNoMatch);
        return nullptr;
    }
    return match;
}
