/*
 * Collects a fighter's identifiers, its spent points and two free texts, and writes them as five
 * flat JSON fields.
 */
#pragma once
// A fighter's masteries as a fighter screen shows them.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class FighterMasteryEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "fighter_mastery";

    FighterMasteryEvent() : AnalyticsEvent(5) {}
    std::string get_EventName() const override { return kEventName; }

    std::string FighterId;
    std::string FighterKey;
    // Starts at -1 so that an unset count differs from a fighter with 0 points spent.
    std::int32_t SpentMasteryPoints = -1;
    std::string MasterySource;
    std::string Details;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["FighterId"] = FighterId;
        json["FighterKey"] = FighterKey;
        json["SpentMasteryPoints"] = SpentMasteryPoints;
        json["MasterySource"] = MasterySource;
        // Written even when empty, so the key is present in the output.
        json["Details"] = Details;
    }
};
