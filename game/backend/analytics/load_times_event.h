/*
 * Combines a label, a text of timings and one boot time in a single event.
 */
#pragma once
// The start-up's load times in milliseconds.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class LoadTimesEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "load_times";

    LoadTimesEvent() : AnalyticsEvent(8) {}
    std::string get_EventName() const override { return kEventName; }

    std::string Label;
    std::string TimingsJson;
    std::int32_t BootTime = -1;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["Label"] = Label;
        // Stored as a string, so the timings {"a":1} appear as "{\"a\":1}" and a reader has to
        // parse them a second time.
        json["TimingsJson"] = TimingsJson;
        json["BootTime"] = BootTime;
    }
};
