#pragma once
// A gain of the third compared currency.
#include <cstdint>
#include <string>

#include "game/backend/analytics/item_flow_event.h"

class CurrencyGainedEvent3 : public ItemFlowEvent {
public:
    static constexpr const char* kEventName = "currency_gained_3";

    CurrencyGainedEvent3() : ItemFlowEvent(6) {}
    std::string get_EventName() const override { return kEventName; }
};
