#pragma once

// The server's records of the dojo mode: an opponent player with their dojo (defending fighters) and the
// state of the current attack on them.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/backend/services/fighter_record.h"
#include "platform/backend/record_json.h"

struct DojoAttackRecord {
    std::string attackerId;   // inventory instance id of the attacking fighter
    std::int32_t result = 0;  // below 0: still to be fought

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("attackerId", &DojoAttackRecord::attackerId),
                        platform::backend::JsonField("result", &DojoAttackRecord::result));
};

struct DojoRecord {
    std::string guid;
    std::optional<std::string> name;
    std::vector<FighterRecord> fighters;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("guid", &DojoRecord::guid),
                        platform::backend::JsonField("name", &DojoRecord::name),
                        platform::backend::JsonField("fighters", &DojoRecord::fighters));
};

struct DojoOpponentRecord {
    std::string playerid;
    std::int32_t dojorating = 0;
    std::int32_t defendingWins = 0;
    std::int32_t currentTeamDefendingDamages = 0;
    std::int32_t currentTeamDefendingFights = 0;
    std::optional<std::vector<DojoAttackRecord>> resultsAugmented;
    std::optional<DojoRecord> dojo;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("playerid", &DojoOpponentRecord::playerid),
        platform::backend::JsonField("dojorating", &DojoOpponentRecord::dojorating),
        platform::backend::JsonField("defendingWins", &DojoOpponentRecord::defendingWins),
        platform::backend::JsonField("currentTeamDefendingDamages",
                                     &DojoOpponentRecord::currentTeamDefendingDamages),
        platform::backend::JsonField("currentTeamDefendingFights",
                                     &DojoOpponentRecord::currentTeamDefendingFights),
        platform::backend::JsonField("resultsAugmented", &DojoOpponentRecord::resultsAugmented),
        platform::backend::JsonField("dojo", &DojoOpponentRecord::dojo));
};
