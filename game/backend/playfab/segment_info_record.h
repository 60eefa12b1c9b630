#pragma once
// The player's segment information as the server sends it: two lists of entries and an object the
// client hands on without reading.
#include <nlohmann/json.hpp>
#include <tuple>
#include <vector>

#include "game/backend/playfab/segment_entry.h"

struct SegmentInfoRecord {
    std::vector<SegmentEntry> segments;
    std::vector<SegmentEntry> traits;
    nlohmann::ordered_json context;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::player_info::kSegments,
                                     &SegmentInfoRecord::segments),
        platform::backend::JsonField(platform::backend::title_contract::player_info::kTraits,
                                     &SegmentInfoRecord::traits),
        platform::backend::JsonField(platform::backend::title_contract::player_info::kContext,
                                     &SegmentInfoRecord::context));
};
