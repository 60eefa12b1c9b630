/*
 * Looks the skill key up afresh on each call.
 */
#include "versus/cpu_ai_command.h"

#include "versus/cpu_fighter_view.h"

uint32_t CpuAISkillCommand::getKeys() {
    keys = CpuFighterView::slotKey(owner_.firstReadySlotOfKind(skillKind_));
    return keys;
}
