/*
 * Derives the icon and count from the held item; without a definition the icon is empty.
 */
#include "game/screens/inventory/consumable_item_entry.h"

#include "game/screens/inventory/inventory_actions.h"

void ConsumableItemEntry::OnDataChanged() {
    Icon = Data && Data->Definition ? InventoryActions::IconOf(Data->Definition->ItemId) : std::string();
    Count = static_cast<float>(GetAmount());
}
