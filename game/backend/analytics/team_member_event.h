/*
 * Describes one team member per event: the team's identifier, the fighter's two identifiers, its
 * spent points and an ownership flag.
 */
#pragma once
// One fighter of a mode's team.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class TeamMemberEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "team_member";

    TeamMemberEvent() : AnalyticsEvent(5) {}
    std::string get_EventName() const override { return kEventName; }

    // TeamSummaryEvent has a field of the same name, through which member records can be matched
    // to their team.
    std::string TeamId;
    std::string MasterySource;
    std::string FighterId;
    std::string FighterKey;
    // Written as -1 unless set, so 0 can mean that no points were spent.
    std::int32_t SpentMasteryPoints = -1;
    bool IsOwnedByOther = false;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["TeamId"] = TeamId;
        json["MasterySource"] = MasterySource;
        json["FighterId"] = FighterId;
        json["FighterKey"] = FighterKey;
        json["SpentMasteryPoints"] = SpentMasteryPoints;
        json["IsOwnedByOther"] = IsOwnedByOther;
    }
};
