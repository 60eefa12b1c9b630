#pragma once

// The server's state of one achievement: its progress count and status (0 or less open, above 0
// completed, 2 completed with the reward claimed).

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

struct AchievementStatusRecord {
    static constexpr std::int32_t kClaimed = 2;

    std::string metadata_id;
    std::int32_t progress = 0;
    std::int32_t status = 0;

    const std::string& get_metadata_id() const { return metadata_id; }
    std::int32_t get_progress() const { return progress; }
    std::int32_t get_status() const { return status; }
    std::int32_t get_Status() const { return status; }

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("metadata_id", &AchievementStatusRecord::metadata_id),
                        platform::backend::JsonField("progress", &AchievementStatusRecord::progress),
                        platform::backend::JsonField("status", &AchievementStatusRecord::status));
};
