/*
 * Reads the rank reward rows from the master data, sorts them by Order and picks those whose range
 * contains a value.
 */
#include "game/screens/dojo/dojo_rank_rewards.h"

#include <algorithm>

#include "game/data/dojo_rank_reward_definition.h"
#include "game/data/master_data_store.h"

namespace dojo_rank_rewards {

std::vector<std::shared_ptr<DojoRankRewardDefinition>> Ranked() {
    std::vector<std::shared_ptr<DojoRankRewardDefinition>> rows;
    for (const auto& entry : MasterDataStore::Instance().DojoRankRewards) {
        if (entry.second) rows.push_back(entry.second);
    }
    // Stable, so rows with an equal Order keep the sequence in which the master data lists them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    return rows;
}

std::vector<std::shared_ptr<DojoRankRewardDefinition>> Matching(const std::int64_t value) {
    std::vector<std::shared_ptr<DojoRankRewardDefinition>> rows = Ranked();
    // Removal keeps the remaining rows in Order, so callers may take the front one; the result is
    // empty when no row matches.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [value](const auto& row) { return !row->Contains(value); }),
               rows.end());
    return rows;
}

}  // namespace dojo_rank_rewards
