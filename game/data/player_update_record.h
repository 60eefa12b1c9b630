#pragma once

// A player update from the server: inbox, wallet, inventory and achievement changes. Any part may be
// absent; its consumer then skips it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/achievement_status_record.h"
#include "platform/backend/record_json.h"

struct PlayerUpdateRecord {
    platform::backend::RecordJson::Json inboxMsgUpdate;               // the inbox service reads it
    std::optional<std::map<std::string, std::int32_t>> walletUpdate;  // currency code -> change
    platform::backend::RecordJson::Json inventoryUpdate;
    std::optional<std::vector<AchievementStatusRecord>> achievementsUpdate;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("inboxMsgUpdate", &PlayerUpdateRecord::inboxMsgUpdate),
        platform::backend::JsonField("walletUpdate", &PlayerUpdateRecord::walletUpdate),
        platform::backend::JsonField("inventoryUpdate", &PlayerUpdateRecord::inventoryUpdate),
        platform::backend::JsonField("achievementsUpdate", &PlayerUpdateRecord::achievementsUpdate));
};
