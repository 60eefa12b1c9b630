#pragma once
// A tutorial fight between two fighters given by id, with preset decks, the tutorial stage and a fixed
// CPU behaviour for the opponent. The action runs until the battle does, then hands the opponent its
// CPU behaviour and ends.
#include <cstdint>
#include <memory>

#include "game/ui/tasks/game_action_task_base.h"

class BattlePlayerControllers;
class CardDeck;

class ScriptedBattleTask : public GameActionTaskBase {
public:
    static constexpr std::int32_t kScriptedMatch = 2;

    std::int32_t playerFighterId = 1002;
    std::int32_t opponentFighterId = 1015;
    std::int32_t playerDeckPreset = 1002;
    std::int32_t opponentDeckPreset = 1015;
    std::int32_t playerExtraPreset = 1002;
    std::int32_t cpuActionSet = 4;
    std::int32_t cpuManagementGroup = 4;

    const std::shared_ptr<BattlePlayerControllers>& get_Controllers() const { return controllers_; }

    void OnBattleStarted() const;
    // At most the tutorial count of the fighter's cards, in table order; none for a negative id.
    static std::shared_ptr<CardDeck> BuildDeck(std::int32_t fighterId);

protected:
    void OnExecute() override;
    void OnUpdate() override;

private:
    std::shared_ptr<BattlePlayerControllers> controllers_;
};
