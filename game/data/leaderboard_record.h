#pragma once

// A leaderboard as the server sends it: its entries and, for a board that resets, the next reset.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/record_json.h"

struct LeaderboardEntryRecord {
    std::string PlayFabId;
    std::int32_t StatValue = 0;
    std::int32_t Position = 0;
    std::string DisplayName;
    platform::backend::RecordJson::Json BestFighter;  // a server item object; null when there is none

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("PlayFabId", &LeaderboardEntryRecord::PlayFabId),
                        platform::backend::JsonField("StatValue", &LeaderboardEntryRecord::StatValue),
                        platform::backend::JsonField("Position", &LeaderboardEntryRecord::Position),
                        platform::backend::JsonField("DisplayName", &LeaderboardEntryRecord::DisplayName),
                        platform::backend::JsonField("BestFighter", &LeaderboardEntryRecord::BestFighter));
};

struct LeaderboardRecord {
    std::vector<LeaderboardEntryRecord> Leaderboard;
    std::optional<std::string> NextReset;  // a date text; none when the board does not reset

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("Leaderboard", &LeaderboardRecord::Leaderboard),
                        platform::backend::JsonField("NextReset", &LeaderboardRecord::NextReset));
};
