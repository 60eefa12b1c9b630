/*
 * Reports a number and a flag with four describing texts, so one event class can serve many kinds
 * of count.
 */
#pragma once
// A counted change, such as the size of the friend list.
#include <cstdint>
#include <string>

#include "game/backend/analytics_event.h"

class CounterEvent : public AnalyticsEvent {
public:
    static constexpr const char* kEventName = "counter";

    CounterEvent() : AnalyticsEvent(4) {}
    std::string get_EventName() const override { return kEventName; }

    // Goes out as -1 when not set, which keeps a true count of 0, such as an empty list,
    // recognisable.
    std::int32_t Count = -1;
    bool Flag = false;
    std::string Label;
    std::string Subject;
    std::string Category;
    std::string Detail;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        json["Count"] = Count;
        json["Flag"] = Flag;
        json["Label"] = Label;
        json["Subject"] = Subject;
        json["Category"] = Category;
        json["Detail"] = Detail;
    }
};
