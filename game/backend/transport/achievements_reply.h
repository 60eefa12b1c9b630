#pragma once
// The payload of the achievement status answer: the player's status record of each achievement.
#include <tuple>
#include <vector>

#include "game/data/achievement_status_record.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct AchievementsReply {
    std::vector<AchievementStatusRecord> achievements;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::achievement_sync::kAchievements,
                                     &AchievementsReply::achievements));
};
