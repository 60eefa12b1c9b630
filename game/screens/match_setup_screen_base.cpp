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
    ApplyStoryDifficulty();
    if (onBuilt) onBuilt();
}
