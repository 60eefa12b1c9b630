#pragma once
// One entry of the player's segment information: a key and a value.
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct SegmentEntry {
    std::string key;
    std::string value;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::player_info::kEntryKey,
                                     &SegmentEntry::key),
        platform::backend::JsonField(platform::backend::title_contract::player_info::kEntryValue,
                                     &SegmentEntry::value));
};
