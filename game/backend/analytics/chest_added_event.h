#pragma once
// A chest added to the player's slots.
#include <string>

#include "game/backend/analytics/slot_flow_event.h"

class ChestAddedEvent : public SlotFlowEvent {
public:
    static constexpr const char* kEventName = "chest_added";

    ChestAddedEvent() : SlotFlowEvent(6) {}
    std::string get_EventName() const override { return kEventName; }
};
