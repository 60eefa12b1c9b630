/*
 * Ties a team identifier to a flag and a progress number.
 */
#pragma once
// A step of a game mode, with the live event's progress.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class ModeEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "mode_event";

    ModeEvent() : AnalyticsEvent(6) {}
    std::string get_EventName() const override { return kEventName; }

    std::string TeamId;
    bool Flag = false;
    float LiveEventProgress = -1.0f;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["TeamId"] = TeamId;
        json["Flag"] = Flag;
        // The JSON library stores a float as a double, so 0.1f is written as 0.10000000149011612;
        // an unset progress is written as -1.0.
        json["LiveEventProgress"] = LiveEventProgress;
    }
};
