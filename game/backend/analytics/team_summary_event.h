/*
 * Records the team once as a whole, with its mode given as a number and two texts; the members
 * travel in TeamMemberEvent.
 */
#pragma once
// A mode's team after a change, sent after its members.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class TeamSummaryEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "team_summary";

    TeamSummaryEvent() : AnalyticsEvent(6) {}
    std::string get_EventName() const override { return kEventName; }

    std::string TeamId;
    // Starts at -1, so a sender that skips it does not report mode 0.
    std::int32_t Mode = -1;
    std::string ModeRef;
    std::string ModeName;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["TeamId"] = TeamId;
        json["Mode"] = Mode;
        json["ModeRef"] = ModeRef;
        json["ModeName"] = ModeName;
    }
};
