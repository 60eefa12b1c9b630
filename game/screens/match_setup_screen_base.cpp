#include "game/screens/match_setup_screen_base.h"

void MatchSetupScreenBase::ApplyUnitToRecord(const std::shared_ptr<OwnedUnitModel>& unit, int index) {
    ++applyCount_;
    while (static_cast<int>(MatchSetup->Entries.size()) <= index)
        MatchSetup->Entries.push_back(std::make_shared<BattlePlayerEntry>());
    MatchSetup->Entries[static_cast<std::size_t>(index)]->set_Unit(unit);
}

void MatchSetupScreenBase::BuildMatchSetup(const std::function<void()>& onBuilt,
                                           const std::function<void(const std::string&)>& onError) {
    if (!FirstUnit) {
        if (onError) onError(kNoFighter);
        return;
    }
    ApplyUnitToRecord(FirstUnit, 0);
    ApplyUnitToRecord(SecondUnit, 1);
    BattlePlayerEntry& player = *MatchSetup->Entries[0];
    BattlePlayerEntry& opponent = *MatchSetup->Entries[1];
    player.set_PlayerIndex(0);
    opponent.set_PlayerIndex(1);
    player.set_Opponent(&opponent);
    opponent.set_Opponent(&player);
    if (!stageRef_.empty()) MatchSetup->set_StageData(stageRef_);
    MatchSetup->set_RoundTime(kRoundTime);
    ApplyStoryDifficulty();
    OnControllersBuilt();
    if (onBuilt) onBuilt();
}

void MatchSetupScreenBase::ShowComparison() {
    const int own = FirstUnit ? FirstUnit->GetPower() : 0;
    const int other = SecondUnit ? SecondUnit->GetPower() : 0;
    comparison_ =
        own + other > 0 ? static_cast<float>(own) / static_cast<float>(own + other) : kEvenComparison;
}
