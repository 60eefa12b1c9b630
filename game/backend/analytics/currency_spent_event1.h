/*
 * Gives ContextPairFlowEvent a name of its own and passes 8 to its constructor; it adds no fields.
 */
#pragma once
// Spending of the first compared currency.
#include <string>

#include "game/backend/analytics/context_pair_flow_event.h"

class CurrencySpentEvent1 : public ContextPairFlowEvent {
public:
    static constexpr const char* kEventName = "currency_spent_1";

    CurrencySpentEvent1() : ContextPairFlowEvent(8) {}
    std::string get_EventName() const override { return kEventName; }
};
