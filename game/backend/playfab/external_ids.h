#pragma once
// The player's ids in other systems, as the player-info record carries them.
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

struct ExternalIds {
    std::string customId;
    std::string fbId;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField(platform::backend::title_contract::player_info::kCustomId,
                                     &ExternalIds::customId),
        platform::backend::JsonField(platform::backend::title_contract::player_info::kFacebookId,
                                     &ExternalIds::fbId));
};
