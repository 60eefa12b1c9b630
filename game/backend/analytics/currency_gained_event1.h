/*
 * Inherits its whole payload, item flow fields first and then Context3 and Context4, and adds the
 * event name.
 */
#pragma once
// A gain of the first compared currency.
#include <string>

#include "game/backend/analytics/context_pair_flow_event.h"

class CurrencyGainedEvent1 : public ContextPairFlowEvent {
public:
    static constexpr const char* kEventName = "currency_gained_1";

    CurrencyGainedEvent1() : ContextPairFlowEvent(8) {}
    std::string get_EventName() const override { return kEventName; }
};
