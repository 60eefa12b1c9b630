/*
 * Adds only an event name to ItemFlowEvent, whose WriteFields writes the whole layout, and passes
 * it type 4.
 */
#pragma once
// Items used, with the uses left.
#include <cstdint>
#include <string>

#include "game/backend/analytics/item_flow_event.h"

class ItemCountEventA : public ItemFlowEvent {
public:
    static constexpr const char* kEventName = "item_count_a";

    ItemCountEventA() : ItemFlowEvent(4) {}
    std::string get_EventName() const override { return kEventName; }
};
