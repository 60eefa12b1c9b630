/*
 * Differs from the first currency's class in the event name and the 7 handed to
 * ContextPairFlowEvent; no fields are added.
 */
#pragma once
// Spending of the second compared currency.
#include <string>

#include "game/backend/analytics/context_pair_flow_event.h"

class CurrencySpentEvent2 : public ContextPairFlowEvent {
public:
    static constexpr const char* kEventName = "currency_spent_2";

    CurrencySpentEvent2() : ContextPairFlowEvent(7) {}
    std::string get_EventName() const override { return kEventName; }
};
