/*
 * Acts on entry 1 of the checked match; the action ends with success even when that entry is
 * missing.
 */
#include "game/boot/tasks/set_cpu_action_set_task.h"

#include "game/boot/tasks/match_check.h"
#include "game/data/battle_player_controllers.h"

void SetCpuActionSetTask::OnExecute() {
    if (BattlePlayerControllers* const match = BootTasks::CheckedMatch()) {
        if (match->Entries.size() > 1 && match->Entries[1]) match->Entries[1]->SetCpuActionSet(secondValue, firstValue);
    }
    EndAction(true);
}
