#include "game/boot/tasks/add_player_cards_task.h"

#include <stdexcept>

#include "game/boot/tasks/match_check.h"
#include "game/data/battle_player_controllers.h"
#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"

void AddPlayerCardsTask::OnExecute() {
    if (BattlePlayerControllers* const match = BootTasks::CheckedMatch()) {
        // The lists come from the tree's document: a card the deck lacks is a data error, not a crash.
        try {
            if (!cardKeys.empty()) match->AddCardsById(0, cardKeys);
            if (!cardValues.empty()) match->AddCardsByType(0, cardValues);
        } catch (const std::exception& error) {
            DebugLog::LogError(platform::Format(kCardsRefused, {error.what()}));
        }
    }
    EndAction(true);
}
