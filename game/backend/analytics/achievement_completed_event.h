/*
 * Holds an achievement's id and title as plain text and writes both, in that order, under the name
 * achievement_completed; a text left unset goes out as an empty string.
 */
#pragma once
// An achievement the server reported complete.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class AchievementCompletedEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "achievement_completed";

    AchievementCompletedEvent() : AnalyticsEvent(2) {}
    std::string get_EventName() const override { return kEventName; }

    std::string AchievementId;
    std::string Title;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["AchievementId"] = AchievementId;
        json["Title"] = Title;
    }
};
