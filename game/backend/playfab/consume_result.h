/*
 * Carries the consume reply from JSON to the game: InventoryService reads it through kJsonFields,
 * copies the remaining uses into the item and passes the record to the caller's callback.
 */
#pragma once
// The consume function's answer: whether it spent the uses, how many are left, and when.
#include <cstdint>
#include <tuple>

#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct ConsumeResult {
    bool success = false;
    std::int32_t remainingUses = 0;
    std::int64_t timeStamp = 0;

    // Pairs each JSON key with its member; a new member needs an entry here to be read.
    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::consume::kSuccess,
                                     &ConsumeResult::success),
        platform::backend::JsonField(platform::backend::title_contract::consume::kRemainingUses,
                                     &ConsumeResult::remainingUses),
        platform::backend::JsonField(platform::backend::title_contract::consume::kTimeStamp,
                                     &ConsumeResult::timeStamp));
};
