/*
 * Plain value structs that describe one nested JSON object for the shared record code.
 * BattleResultRecord holds the fighters and the settings by value and the three mode parts as
 * optionals. Each struct pairs JSON names with member pointers in its kJsonFields tuple, so a new
 * member also needs an entry there to take part. Nothing is checked here: the code that fills the
 * record decides which mode part to set.
 */
#pragma once
// The record a finished battle sends to the server: the outcome, the mode, the player's fighter, both
// fighters' numbers, the part of the battle's mode (none for a debug battle) and one engine setting.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

// Both sides of the battle in one flat object. Every number starts at 0, so a value nobody set
// looks the same as a real 0.
struct BattleFightersRecord {
    std::int32_t fighterId = 0;
    std::int32_t startValue = 0;
    std::int32_t hp = 0;
    std::int32_t opponentFighterId = 0;
    std::int32_t opponentStartValue = 0;
    std::int32_t opponentHp = 0;

    // The JSON names are literals, so renaming a member leaves the JSON unchanged. The tuple has
    // to stand below the members, because the initializer of a static member sees only what the
    // class has declared before it.
    static constexpr auto kJsonFields = std::make_tuple(
        platform::backend::JsonField("fighterId", &BattleFightersRecord::fighterId),
        platform::backend::JsonField("startValue", &BattleFightersRecord::startValue),
        platform::backend::JsonField("hp", &BattleFightersRecord::hp),
        platform::backend::JsonField("opponentFighterId", &BattleFightersRecord::opponentFighterId),
        platform::backend::JsonField("opponentStartValue", &BattleFightersRecord::opponentStartValue),
        platform::backend::JsonField("opponentHp", &BattleFightersRecord::opponentHp));
};

struct StoryResultPart {
    std::int32_t chapterId = 0;
    std::int32_t nodeId = 0;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("chapterId", &StoryResultPart::chapterId),
                        platform::backend::JsonField("nodeId", &StoryResultPart::nodeId));
};

struct ChallengeResultPart {
    std::string opponentId;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("opponentId", &ChallengeResultPart::opponentId));
};

struct LiveEventResultPart {
    std::int32_t definitionId = 0;
    std::string liveEventId;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("definitionId", &LiveEventResultPart::definitionId),
                        platform::backend::JsonField("liveEventId", &LiveEventResultPart::liveEventId));
};

struct BattleSettingsPart {
    std::int32_t value = 0;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("value", &BattleSettingsPart::value));
};

struct BattleResultRecord {
    // Starts at -1, so an outcome nobody set can be told from 0; mode has no such mark.
    std::int32_t outcome = -1;
    std::int32_t mode = 0;
    std::string fighter;
    BattleFightersRecord fighters;
    // An empty optional means the battle has no such part. The type would accept two of them at
    // once, so whoever fills the record has to keep to the one that fits the mode.
    std::optional<StoryResultPart> story;
    std::optional<ChallengeResultPart> challenge;
    std::optional<LiveEventResultPart> liveEvent;
    // Not optional, unlike the mode parts: a record whose filler leaves it alone still holds the
    // value 0.
    BattleSettingsPart settings;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("outcome", &BattleResultRecord::outcome),
                        platform::backend::JsonField("mode", &BattleResultRecord::mode),
                        platform::backend::JsonField("fighter", &BattleResultRecord::fighter),
                        platform::backend::JsonField("fighters", &BattleResultRecord::fighters),
                        platform::backend::JsonField("story", &BattleResultRecord::story),
                        platform::backend::JsonField("challenge", &BattleResultRecord::challenge),
                        platform::backend::JsonField("liveEvent", &BattleResultRecord::liveEvent),
                        platform::backend::JsonField("settings", &BattleResultRecord::settings));
};
