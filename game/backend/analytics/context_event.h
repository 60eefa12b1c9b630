#pragma once
// The context the player is in now (a behaviour graph's name when one of its tasks stopped).
#include <string>

#include "game/backend/analytics_event.h"

class ContextEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "context";

    ContextEvent() : AnalyticsEvent(1) {}
    std::string get_EventName() const override { return kEventName; }

    std::string Context;
    std::string Extra1;
    std::string Extra2;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["Context"] = Context;
        json["Extra1"] = Extra1;
        json["Extra2"] = Extra2;
    }
};
