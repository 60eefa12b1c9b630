/*
 * Mirrors the server's JSON for one fighter: FighterRecord is the root and nests the mastery info,
 * the decks and the state. Each struct pairs its JSON keys with its members in kJsonFields and has
 * no parsing code of its own. Mastery and card ids stay text at this level; AddFighterDeckCards,
 * for one, turns the cards into numbers.
 */
#pragma once

// One fighter as the server describes it, with its masteries, card decks and state.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/fighter_state_record.h"
#include "platform/backend/record_json.h"

struct MasteryInfoRecord {
    std::string guid;
    std::vector<std::string> masteryIds;  // decimal texts, in order

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("guid", &MasteryInfoRecord::guid),
                        platform::backend::JsonField("masteryIds", &MasteryInfoRecord::masteryIds));
};

struct FighterDeckRecord {
    std::string guid;
    std::int32_t id = 0;
    std::string name;
    // The record does not stop several decks, or none, from being marked active, so a reader has
    // to cope with both.
    bool active = false;
    std::vector<std::string> cards;  // catalog item ids, in deck order

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("guid", &FighterDeckRecord::guid),
                        platform::backend::JsonField("id", &FighterDeckRecord::id),
                        platform::backend::JsonField("name", &FighterDeckRecord::name),
                        platform::backend::JsonField("active", &FighterDeckRecord::active),
                        platform::backend::JsonField("cards", &FighterDeckRecord::cards));
};

struct FighterRecord {
    std::string productid;   // catalog item id
    std::string instanceid;  // inventory instance id
    // Empty when there is no mastery info, which differs from info that is present with no mastery
    // ids.
    std::optional<MasteryInfoRecord> masteryInfo;
    std::vector<FighterDeckRecord> decks;
    FighterStateRecord characterInfo;

    // The strings are the names used in the JSON, so a member can be renamed but its string must
    // stay. Mind the casing: productid and instanceid are all lower case, masteryInfo and
    // characterInfo are not.
    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("productid", &FighterRecord::productid),
                        platform::backend::JsonField("instanceid", &FighterRecord::instanceid),
                        platform::backend::JsonField("masteryInfo", &FighterRecord::masteryInfo),
                        platform::backend::JsonField("decks", &FighterRecord::decks),
                        platform::backend::JsonField("characterInfo", &FighterRecord::characterInfo));
};
