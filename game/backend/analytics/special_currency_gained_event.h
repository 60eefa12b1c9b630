#pragma once
// A gain of one of the four special currencies; Context stays null.
#include <cstdint>
#include <string>

#include "game/backend/analytics/item_flow_event.h"

class SpecialCurrencyGainedEvent : public ItemFlowEvent {
public:
    static constexpr const char* kEventName = "special_currency_gained";

    SpecialCurrencyGainedEvent() : ItemFlowEvent(6) { Context.reset(); }
    std::string get_EventName() const override { return kEventName; }

    std::string Context3;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        ItemFlowEvent::WriteFields(json);
        json["Context3"] = Context3;
    }
};
