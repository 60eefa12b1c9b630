/*
 * Describes the outcome of a fight as plain structs, each with a kJsonFields tuple that pairs a
 * JSON key with the member it belongs to. FightResultRecord is the root: it holds the grants
 * directly and the story, challenge and live-event parts as optional sub-records. A new member
 * also needs an entry in its struct's tuple, as nothing else here links it to a key.
 */
#pragma once

// The server's answer to a finished fight: what it granted and the part of the fight's mode.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/granted_item_record.h"
#include "game/data/dojo_opponent_record.h"
#include "platform/backend/record_json.h"

struct StoryFightResult {
    // Element types are the server's; the client asks for the whole story state instead of reading them.
    std::vector<platform::backend::RecordJson::Json> nextChapters;
    std::vector<platform::backend::RecordJson::Json> currentPath;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("nextChapters", &StoryFightResult::nextChapters),
                        platform::backend::JsonField("currentPath", &StoryFightResult::currentPath));
};

struct ChallengeFightResult {
    std::string challengeId;
    std::vector<AttackRecord> results;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("challengeId", &ChallengeFightResult::challengeId),
                        platform::backend::JsonField("results", &ChallengeFightResult::results));
};

struct LiveEventFightResult {
    // Uses the same key, "results", as the challenge part but holds plain integers, so the two
    // parts cannot be read as each other.
    std::vector<std::int32_t> results;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("results", &LiveEventFightResult::results));
};

struct FightResultRecord {
    // Kept apart from granted below: the two lists have their own keys and nothing here merges
    // them. The same goes for the two currency maps.
    std::vector<GrantedItemRecord> fightGranted;
    // Holds at most one amount per key. Look keys up with find, because operator[] would insert a
    // zero for a missing one.
    std::map<std::string, std::int32_t> fightCurrencyGranted;
    std::vector<GrantedItemRecord> granted;
    std::map<std::string, std::int32_t> currencyGranted;
    bool completed = false;
    // Optional, so that a part that is absent can be told from one that is present with empty
    // lists. The type does not enforce that just one of the three parts is set.
    std::optional<StoryFightResult> story;
    std::optional<ChallengeFightResult> challenge;
    std::optional<LiveEventFightResult> liveEvent;

    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("fightGranted", &FightResultRecord::fightGranted),
        platform::backend::JsonField("fightCurrencyGranted", &FightResultRecord::fightCurrencyGranted),
        platform::backend::JsonField("granted", &FightResultRecord::granted),
        platform::backend::JsonField("currencyGranted", &FightResultRecord::currencyGranted),
        platform::backend::JsonField("completed", &FightResultRecord::completed),
        platform::backend::JsonField("story", &FightResultRecord::story),
        platform::backend::JsonField("challenge", &FightResultRecord::challenge),
        platform::backend::JsonField("liveEvent", &FightResultRecord::liveEvent));
};
