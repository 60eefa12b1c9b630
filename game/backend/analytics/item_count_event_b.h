#pragma once
// A counted item, with the uses left over all counted items.
#include <cstdint>
#include <string>

#include "game/backend/analytics/item_flow_event.h"

class ItemCountEventB : public ItemFlowEvent {
public:
    static constexpr const char* kEventName = "item_count_b";

    ItemCountEventB() : ItemFlowEvent(4) {}
    std::string get_EventName() const override { return kEventName; }
};
