#pragma once
// The payload of the custom backend's achievement reward claim: the granted items first.
#include <tuple>
#include <vector>

#include "game/data/granted_item_record.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct AchievementRewardReply {
    std::vector<GrantedItemRecord> grantedItems;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::achievement_claim::kGrantedItems,
                                     &AchievementRewardReply::grantedItems));
};
