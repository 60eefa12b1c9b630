/*
 * Holds four values for a sender to fill in, which WriteFields copies into the JSON under the
 * members' own names.
 */
#pragma once
// A member of a saved defence team.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class DefenceUnitEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "defence_unit";

    DefenceUnitEvent() : AnalyticsEvent(5) {}
    std::string get_EventName() const override { return kEventName; }

    std::string DefenceTeamId;
    std::string FighterId;
    std::string FighterKey;
    // An event whose sender leaves this alone writes -1, which stays distinct from a real 0.
    std::int32_t SpentMasteryPoints = -1;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["DefenceTeamId"] = DefenceTeamId;
        json["FighterId"] = FighterId;
        json["FighterKey"] = FighterKey;
        json["SpentMasteryPoints"] = SpentMasteryPoints;
    }
};
