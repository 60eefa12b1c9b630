#pragma once

// The teams the server holds for the player, one per game mode; a team has the player's side and, when
// it borrows a fighter, the friend's side.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/fighter_record.h"
#include "platform/backend/record_json.h"

struct TeamSideRecord {
    std::string playerId;
    std::vector<FighterRecord> attackers;  // in team order

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("playerId", &TeamSideRecord::playerId),
                        platform::backend::JsonField("attackers", &TeamSideRecord::attackers));
};

struct ServerTeamRecord {
    std::string guid;
    TeamSideRecord playerTeam;
    std::optional<TeamSideRecord> friendTeam;  // none without a borrowed fighter

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("guid", &ServerTeamRecord::guid),
                        platform::backend::JsonField("playerTeam", &ServerTeamRecord::playerTeam),
                        platform::backend::JsonField("friendTeam", &ServerTeamRecord::friendTeam));
};

struct TeamsResponse {
    // Keyed by game mode; a key that is no integer makes the reply malformed.
    std::map<std::int32_t, ServerTeamRecord> modes;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("modes", &TeamsResponse::modes));
};
