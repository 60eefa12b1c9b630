/*
 * Describes one action by a category, a name and two free texts, written as four JSON members in
 * declaration order.
 */
#pragma once
// A screen action that stopped with its report flag set.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class ActionEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "action";

    ActionEvent() : AnalyticsEvent(1) {}
    std::string get_EventName() const override { return kEventName; }

    std::string Category;
    std::string ActionName;
    std::string Extra1;
    std::string Extra2;

protected:
    // The ordered JSON type keeps insertion order, so the order of these lines is the order in the
    // payload.
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["Category"] = Category;
        json["ActionName"] = ActionName;
        json["Extra1"] = Extra1;
        json["Extra2"] = Extra2;
    }
};
