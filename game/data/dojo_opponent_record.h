#pragma once

// The server's records of the dojo mode: an opponent player with their dojo (defending fighters) and the
// state of the current attack on them.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/fighter_record.h"
#include "platform/backend/record_json.h"

struct AttackRecord {
    std::string attackerId;   // inventory instance id of the attacking fighter
    std::int32_t result = 0;  // below 0: still to be fought

    bool IsSettled() const { return result >= 0; }
    std::int32_t get_Result() const { return result; }

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("attackerId", &AttackRecord::attackerId),
                        platform::backend::JsonField("result", &AttackRecord::result));
};

struct DojoRecord {
    std::string guid;
    std::optional<std::string> name;
    std::vector<FighterRecord> fighters;
    // Kept as the server sent it; the client reads none of it.
    platform::backend::RecordJson::Json upgrades;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("guid", &DojoRecord::guid),
                        platform::backend::JsonField("name", &DojoRecord::name),
                        platform::backend::JsonField("fighters", &DojoRecord::fighters),
                        platform::backend::JsonField("upgrades", &DojoRecord::upgrades));
};

struct DojoOpponentRecord {
    std::string playerid;
    std::int32_t dojorating = 0;
    std::int32_t defendingWins = 0;
    std::int32_t currentTeamDefendingDamages = 0;
    std::int32_t currentTeamDefendingFights = 0;
    std::optional<std::vector<AttackRecord>> resultsAugmented;
    std::optional<DojoRecord> dojo;
    // The rewards are shown by the server's own texts; the client reads none of the three.
    platform::backend::RecordJson::Json reward_win;
    platform::backend::RecordJson::Json reward_loss;
    platform::backend::RecordJson::Json reward_type;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("playerid", &DojoOpponentRecord::playerid),
        platform::backend::JsonField("dojorating", &DojoOpponentRecord::dojorating),
        platform::backend::JsonField("defendingWins", &DojoOpponentRecord::defendingWins),
        platform::backend::JsonField("currentTeamDefendingDamages",
                                     &DojoOpponentRecord::currentTeamDefendingDamages),
        platform::backend::JsonField("currentTeamDefendingFights",
                                     &DojoOpponentRecord::currentTeamDefendingFights),
        platform::backend::JsonField("resultsAugmented", &DojoOpponentRecord::resultsAugmented),
        platform::backend::JsonField("dojo", &DojoOpponentRecord::dojo),
        platform::backend::JsonField("reward_win", &DojoOpponentRecord::reward_win),
        platform::backend::JsonField("reward_loss", &DojoOpponentRecord::reward_loss),
        platform::backend::JsonField("reward_type", &DojoOpponentRecord::reward_type));
};
