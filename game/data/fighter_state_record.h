#pragma once

// The state of one fighter: hit points, maximum and regeneration, active boosts, level and skill points.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

struct FighterHealthRecord {
    std::int32_t hp = 0;
    bool isKnockedOut = false;
    double timeStamp = 0;  // Unix seconds of the reading

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("hp", &FighterHealthRecord::hp),
                        platform::backend::JsonField("isKnockedOut", &FighterHealthRecord::isKnockedOut),
                        platform::backend::JsonField("timeStamp", &FighterHealthRecord::timeStamp));
};

struct FighterCachedInfo {
    std::int32_t maxHp = 0;
    std::int32_t regenRate = 0;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("maxHp", &FighterCachedInfo::maxHp),
                        platform::backend::JsonField("regenRate", &FighterCachedInfo::regenRate));
};

struct FighterProgressionRecord {
    std::int32_t level = 0;
    std::int32_t skillPoints = 0;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("level", &FighterProgressionRecord::level),
                        platform::backend::JsonField("skillPoints", &FighterProgressionRecord::skillPoints));
};

struct BoostRecord {
    std::int64_t timeStamp = 0;  // Unix milliseconds at which the boost started

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("timeStamp", &BoostRecord::timeStamp));
};

struct FighterStateRecord {
    FighterHealthRecord health;
    FighterCachedInfo cachedInfo;
    platform::backend::RecordJson::Json masteries;  // kept as sent; the masteries come from "masteryInfo"
    std::map<std::string, BoostRecord> boosts;      // by boost catalog item id
    std::optional<FighterProgressionRecord> progression;  // absent: the model keeps its own values

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("health", &FighterStateRecord::health),
                        platform::backend::JsonField("cachedInfo", &FighterStateRecord::cachedInfo),
                        platform::backend::JsonField("masteries", &FighterStateRecord::masteries),
                        platform::backend::JsonField("boosts", &FighterStateRecord::boosts),
                        platform::backend::JsonField("progression", &FighterStateRecord::progression));
};
