/*
 * Builds a definition from plain values and stores it in the shared master data store under the id
 * the row itself carries, where the code under test looks it up. The rows stay until the store is
 * cleared or reset, which is left to the calling fixture or test.
 */
#pragma once
// The dojo's master-data rows as the dojo tests set them up.
#include <memory>
#include <string>
#include <utility>

#include "game/data/dojo_rank_reward_definition.h"
#include "game/data/dojo_reward_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/power_band_definition.h"

namespace dojo_rows {

inline void AddRewardBand(int id, int min, int max, std::string icon, std::string label) {
    DojoRewardRow row;
    row.id = id;
    row.min = min;
    row.max = max;
    row.iconName = std::move(icon);
    row.label = std::move(label);
    MasterDataStore::Instance().DojoRewards.Set(id, std::make_shared<DojoRewardDefinition>(row));
}

// The bounds are stored as given. Lookups read them differently: a reward band includes its
// bounds, a rank row and a power band leave theirs out.
inline void AddRankRow(int id, int min, int max, int order, std::string reward) {
    DojoRankRewardRow row;
    row.id = id;
    row.min = min;
    row.max = max;
    row.order = order;
    row.rewardItemId = std::move(reward);
    MasterDataStore::Instance().DojoRankRewards.Set(id, std::make_shared<DojoRankRewardDefinition>(row));
}

inline void AddPowerBand(int id, int lower, int upper, int grade, std::string reward) {
    PowerBandRow row;
    row.id = id;
    row.grade = grade;
    row.lower = lower;
    row.upper = upper;
    row.rewardItemId = std::move(reward);
    MasterDataStore::Instance().PowerBands.Set(id, std::make_shared<PowerBandDefinition>(row));
}

}  // namespace dojo_rows
