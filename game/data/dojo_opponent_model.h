#pragma once

// One opponent of the dojo mode: another player's defending fighters, rating and statistics, and the
// state of the player's attack on them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/i_item_catalog.h"
#include "game/data/dojo_opponent_record.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/observable_value.h"

class FighterAutoController;

class DojoOpponentModel {
public:
    using FighterList = std::vector<std::shared_ptr<OwnedUnitModel>>;

    static constexpr const char* kFighterFailed = "DojoOpponentModel: a defender could not be built: ";
    static constexpr const char* kTeamSizeMismatch =
        "DojoOpponentModel: opponent {0} has {1} defenders, not {2}";
    static constexpr const char* kResultsMismatch =
        "DojoOpponentModel: the attacking team has {0} fighters but the attack has {1} results";
    static constexpr const char* kNoRatingReward = "DojoOpponentModel: no rating reward for rating {0}";

    // Null when there is no attacking team, or (after asking for the team again) when a record lacks its
    // dojo or its attack records. Opponents whose defender count is not the team size are left out.
    static std::unique_ptr<std::vector<std::shared_ptr<DojoOpponentModel>>> BuildOpponents(
        const std::vector<DojoOpponentRecord>& records, const IItemCatalog& catalog);
    // Null when the catalog or the master data does not know the fighter.
    static std::shared_ptr<OwnedUnitModel> BuildFighter(const IItemCatalog& catalog,
                                                        const FighterRecord& record);

    // A record with a settled result puts the opponent under attack with the record's results.
    void ApplyResults(const FighterList& attackingTeam, const DojoOpponentRecord& record);
    // The attacker index becomes the first team member without a result; a team whose size is not the
    // results' count releases every team and opens the fatal box (the index is still filled in).
    void ApplyResults(const FighterList& attackingTeam, const std::vector<AttackRecord>& results);
    // The current fighter index becomes the first open result's; unchanged when none is open.
    void UpdateCurrentFighter(const std::vector<AttackRecord>& results);
    void BeginAttack() {
        IsInProgress = true;
        CurrentAttackerIndex = 0;
    }
    // The catalog item id of the rating reward: the link whose bounds strictly enclose the rating, lowest
    // order first; none (with an error) when no link matches.
    std::optional<std::string> GetRatingRewardItemId() const;

    ObservableValue<bool>& get_Changed() { return *Finished; }

    std::string Guid;
    FighterList Fighters;
    std::string DisplayName;
    std::string PlayerId;
    std::int32_t Rating = 0;
    std::int32_t DefendingWins = 0;
    std::int32_t TeamDefendingDamages = 0;
    std::int32_t TeamDefendingFights = 0;
    int CurrentAttackerIndex = 0;
    int CurrentFighterIndex = 0;
    bool IsInProgress = false;
    std::vector<AttackRecord> Results;
    std::shared_ptr<ObservableValue<bool>> Finished = std::make_shared<ObservableValue<bool>>();
    std::vector<std::shared_ptr<FighterAutoController>> AutoControllers;
};
