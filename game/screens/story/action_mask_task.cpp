#include "game/screens/story/action_mask_task.h"

#include <stdexcept>

#include "game/battle/action_kind_table.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/story_names.h"
#include "game/services/match_host.h"
#include "platform/core/text_format.h"

void ActionMaskTask::OnExecute() {
    const IMatchHost* const host = ServiceLocator::Find<IMatchHost>();
    BattlePlayerControllers* const match = host ? host->get_PlayerControllers().get() : nullptr;
    if (!match || match->Entries.empty() || !match->Entries.front()) {
        DebugLog::LogError(StoryNames::kActionMaskNoMatch);
        EndAction(true);
        return;
    }
    std::int32_t mode = 0;
    std::int32_t mask = 0;
    if (!clear) {
        mode = 1;
        for (const std::int32_t kind : actionKinds) {
            // The kinds come from the tree's document: one outside the table is skipped, not thrown.
            if (kind < 0 || kind >= ActionKindTable::kKindCount) {
                DebugLog::LogError(platform::Format(StoryNames::kUnknownActionKind, {std::to_string(kind)}));
                continue;
            }
            mask |= ActionKindTable::GetMask(kind);
        }
    }
    BattlePlayerEntry& entry = *match->Entries.front();
    entry.set_ActionMaskMode(mode);
    entry.set_ActionMask(mask);
    EndAction(true);
}
