#pragma once
// The dojo rank reward rows that hold a rating or a team power (both bounds excluded), ranked by
// Order; rows of equal Order keep their table order.
#include <cstdint>
#include <memory>
#include <vector>

class DojoRankRewardDefinition;

namespace dojo_rank_rewards {

std::vector<std::shared_ptr<DojoRankRewardDefinition>> Matching(std::int64_t value);
// Every row, ranked by Order.
std::vector<std::shared_ptr<DojoRankRewardDefinition>> Ranked();

}  // namespace dojo_rank_rewards
