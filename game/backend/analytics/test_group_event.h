/*
 * Holds a test's name and the player's group in it, plus a text and a marker number;
 * TestGroupReporter fills it in.
 */
#pragma once
// The player's test group, sent once per installation and again when it changes.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class TestGroupEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "test_group";

    TestGroupEvent() : AnalyticsEvent(5) {}
    std::string get_EventName() const override { return kEventName; }

    // TestGroupReporter leaves this untouched, so its events carry an empty string under this key.
    std::string ReservedText;
    std::string TestName;
    std::int32_t Marker = -1;
    std::string TestGroup;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["ReservedText"] = ReservedText;
        json["TestName"] = TestName;
        json["Marker"] = Marker;
        json["TestGroup"] = TestGroup;
    }
};
