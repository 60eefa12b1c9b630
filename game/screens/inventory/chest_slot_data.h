#pragma once
// What one item of the slot list is bound to: the slot and the views' shared context.
#include "game/data/chest_slot_entry.h"
#include "game/screens/inventory/inventory_context.h"
#include "platform/core/object.h"

class ChestSlotData : public platform::Object {
public:
    ChestSlotData(ChestSlotEntry slot, InventoryContext context) : Slot(std::move(slot)), Context(context) {}

    ChestSlotEntry Slot;
    InventoryContext Context;
};
