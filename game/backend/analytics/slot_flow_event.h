#pragma once
// The chest flow events: the shared layout, then how far the chest count is from the slots.
#include <cstdint>

#include "game/backend/analytics/item_flow_event.h"

class SlotFlowEvent : public ItemFlowEvent {
public:
    explicit SlotFlowEvent(std::int32_t type) : ItemFlowEvent(type) {}

    std::int32_t FreeSlots = -1;

protected:
    void WriteFields(nlohmann::ordered_json& json) const override {
        ItemFlowEvent::WriteFields(json);
        json["FreeSlots"] = FreeSlots;
    }
};
