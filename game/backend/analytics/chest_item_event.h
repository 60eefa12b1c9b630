/*
 * Adds only its own event name to the slot flow layout; the fields and their writing are
 * inherited.
 */
#pragma once
// A chest a countdown view shows.
#include <string>

#include "game/backend/analytics/slot_flow_event.h"

class ChestItemEvent : public SlotFlowEvent {
public:
    static constexpr const char* kEventName = "chest_item";

    ChestItemEvent() : SlotFlowEvent(6) {}
    std::string get_EventName() const override { return kEventName; }
};
