/*
 * Copies the bound item's icon, name and amount into plain fields; without a definition, icon and
 * name become empty.
 */
#include "game/screens/inventory/key_item_entry.h"

#include "game/screens/inventory/inventory_actions.h"

void KeyItemEntry::OnDataChanged() {
    const bool defined = Data && Data->Definition;
    Icon = defined ? InventoryActions::IconOf(Data->Definition->ItemId) : std::string();
    Name = defined ? Data->Definition->DisplayName : std::string();
    Count = static_cast<float>(GetAmount());
}
