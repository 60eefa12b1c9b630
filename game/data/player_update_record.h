#pragma once
// The server's record of changes to the player's data that comes with a reply: inbox, wallet,
// inventory and achievements. Until the progress model reads the other parts they stay untyped JSON.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

struct PlayerUpdateRecord {
    nlohmann::ordered_json inboxMsgUpdate;
    // Currency code -> signed amount; none when the reply carries no wallet change.
    std::optional<std::map<std::string, std::int32_t>> walletUpdate;
    nlohmann::ordered_json inventoryUpdate;
    nlohmann::ordered_json achievementsUpdate;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("inboxMsgUpdate", &PlayerUpdateRecord::inboxMsgUpdate),
        platform::backend::JsonField("walletUpdate", &PlayerUpdateRecord::walletUpdate),
        platform::backend::JsonField("inventoryUpdate", &PlayerUpdateRecord::inventoryUpdate),
        platform::backend::JsonField("achievementsUpdate", &PlayerUpdateRecord::achievementsUpdate));
};
