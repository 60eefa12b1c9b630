#pragma once

// One entry of a grant list from the server, with an optional count of how many were granted.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/reward_record.h"

struct GrantedItemEntry {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::optional<std::int32_t> Count;

    // More copies of one grant than any reply carries: a count above it is refused.
    static constexpr std::int32_t kMaxCount = 1000;

    // Count records per entry (none for 0 or less), one when the count is absent; no origins.
    // std::invalid_argument naming the item for a count above kMaxCount.
    static std::vector<RewardRecord> ToRewardRecords(const std::vector<GrantedItemEntry>& entries);
};
