/*
 * Expands granted entries into one reward record per unit, in entry order, so an entry with count
 * 3 gives three equal records.
 */
#include "game/data/granted_item_entry.h"

#include <stdexcept>

std::vector<RewardRecord> GrantedItemEntry::ToRewardRecords(const std::vector<GrantedItemEntry>& entries) {
    std::vector<RewardRecord> records;
    for (const auto& entry : entries) {
        const RewardRecord record(entry.ItemInstanceId, entry.ItemId, entry.ItemClass);
        // A missing count means one; zero or a negative count adds nothing.
        const std::int32_t times = entry.Count.value_or(1);
        if (times > kMaxCount)
            throw std::invalid_argument("granted item " + entry.ItemId + ": count " + std::to_string(times) +
                                        " is beyond " + std::to_string(kMaxCount));
        for (std::int32_t i = 0; i < times; ++i) records.push_back(record);
    }
    return records;
}
