/*
 * Adds a slot number to the stackable setup: the item id finds the master data entry, whose type
 * code is parsed as the slot, while a missing entry is logged and gives the default slot.
 */
#include "game/backend/consumable_item.h"

#include <charconv>
#include <stdexcept>

#include "game/data/catalog_item_definition.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"

void ConsumableItem::Init(std::string instanceId, std::int32_t remainingUses, ItemCustomData customData,
                          std::shared_ptr<const CatalogItemDef> definition) {
    StackableItem::Init(std::move(instanceId), remainingUses, std::move(customData), std::move(definition));
    const std::string& itemId = get_ItemId();
    const auto entry = MasterDataStore::Instance().CatalogItems.TryGet(itemId);
    if (!entry) {
        SlotId = kDefaultSlotId;
        DebugLog::Log(std::string(kNoCatalogEntry) + itemId);
        return;
    }
    const std::string& code = entry->get_TypeCode();
    std::int32_t slot = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), slot);
    // Parsing stops at the first non-digit, so "12a" yields 12 with text left over and is refused.
    // SlotId is assigned only after this check.
    if (code.empty() || error != std::errc() || end != code.data() + code.size())
        throw std::invalid_argument("consumable " + itemId + ": type code " + code + " is not an integer");
    SlotId = slot;
}
