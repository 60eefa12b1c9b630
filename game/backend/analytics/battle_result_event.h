/*
 * Collects the outcome of one battle in public fields and writes them all as JSON. Five texts are
 * optional and have a placeholder for a missing value; the rest go out as they stand, including
 * start values nobody replaced.
 */
#pragma once
// The end of a battle: the player's fighter, the result and the damage on both sides. A text that is
// none is sent as kPlaceholder.
#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/analytics_event.h"

class BattleResultEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "battle_result";
    static constexpr const char* kPlaceholder = "none";

    BattleResultEvent() : AnalyticsEvent(6) {}
    std::string get_EventName() const override { return kEventName; }

    // Starts as an empty string, not as no value. Left alone it is sent as an empty text; only a
    // field set to nullopt is sent as the placeholder.
    std::optional<std::string> TeamId = std::string();
    std::optional<std::string> BattleId = std::string();
    std::optional<std::string> DeckGuid = std::string();
    std::optional<std::string> MasterySource = std::string();
    std::optional<std::string> OpponentId = std::string();
    std::string FighterId;
    std::string FighterKey;
    // Unset numbers are sent as -1, so a real 0, such as no damage dealt, stays distinct from a
    // value never filled in.
    std::int32_t SpentMasteryPoints = -1;
    std::int32_t ChapterTierPlusOne = -1;
    float HpRatio = -1.0f;
    std::string Result;
    std::int32_t Reserved1 = -1;
    // Starts at 0, unlike the numbers around it.
    std::int32_t Reserved2 = 0;
    std::int32_t DamageDealt = -1;
    std::int32_t DamageTaken = -1;
    std::int32_t OpponentHp = -1;
    std::int32_t MatchValue = -1;
    bool IsOwnedByOther = false;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        // With nullopt this writes "none"; with "T7" it writes "T7".
        json["TeamId"] = TeamId.value_or(kPlaceholder);
        json["BattleId"] = BattleId.value_or(kPlaceholder);
        json["DeckGuid"] = DeckGuid.value_or(kPlaceholder);
        json["MasterySource"] = MasterySource.value_or(kPlaceholder);
        json["OpponentId"] = OpponentId.value_or(kPlaceholder);
        json["FighterId"] = FighterId;
        json["FighterKey"] = FighterKey;
        json["SpentMasteryPoints"] = SpentMasteryPoints;
        json["ChapterTierPlusOne"] = ChapterTierPlusOne;
        json["HpRatio"] = HpRatio;
        json["Result"] = Result;
        json["Reserved1"] = Reserved1;
        json["Reserved2"] = Reserved2;
        json["DamageDealt"] = DamageDealt;
        json["DamageTaken"] = DamageTaken;
        json["OpponentHp"] = OpponentHp;
        json["MatchValue"] = MatchValue;
        json["IsOwnedByOther"] = IsOwnedByOther;
    }
};
