/*
 * Follows the first two currencies' classes, with its own event name and 6 as the
 * ContextPairFlowEvent argument.
 */
#pragma once
// Spending of the third compared currency.
#include <string>

#include "game/backend/analytics/context_pair_flow_event.h"

class CurrencySpentEvent3 : public ContextPairFlowEvent {
public:
    static constexpr const char* kEventName = "currency_spent_3";

    CurrencySpentEvent3() : ContextPairFlowEvent(6) {}
    std::string get_EventName() const override { return kEventName; }
};
