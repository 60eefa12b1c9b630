#pragma once
// A gain of the second compared currency.
#include <cstdint>
#include <string>

#include "game/backend/analytics/item_flow_event.h"

class CurrencyGainedEvent2 : public ItemFlowEvent {
public:
    static constexpr const char* kEventName = "currency_gained_2";

    CurrencyGainedEvent2() : ItemFlowEvent(7) {}
    std::string get_EventName() const override { return kEventName; }
};
