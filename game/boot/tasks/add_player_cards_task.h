#pragma once
// Announces cards of the first player's deck to the battle: the key collection by card id, then the
// value list by card type. A card the deck does not hold is logged; the action still ends.
#include <cstdint>
#include <vector>

#include "game/ui/tasks/game_action_task_base.h"

class AddPlayerCardsTask : public GameActionTaskBase {
public:
    static constexpr const char* kCardsRefused = "AddPlayerCardsTask: {0}";

    std::vector<std::int32_t> cardValues;
    std::vector<std::int32_t> cardKeys;

protected:
    void OnExecute() override;
};
