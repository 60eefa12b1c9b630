#pragma once
// One player of the friend list or of the suggested players, as the server sends them: the player, the
// time (Unix milliseconds) at which their fighter may be borrowed again, and that fighter.
#include <cstdint>
#include <string>
#include <tuple>

#include "game/data/fighter_record.h"
#include "platform/backend/record_json.h"

struct FriendRecord {
    std::string playerId;
    std::string name;
    std::int32_t level = 0;
    std::int64_t coolDownEnd = 0;
    FighterRecord fighter;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("playerId", &FriendRecord::playerId),
                        platform::backend::JsonField("name", &FriendRecord::name),
                        platform::backend::JsonField("level", &FriendRecord::level),
                        platform::backend::JsonField("coolDownEnd", &FriendRecord::coolDownEnd),
                        platform::backend::JsonField("fighter", &FriendRecord::fighter));
};
