/*
 * Gets an item's metadata id text from its concrete type, falling back to its definition, and
 * turns that text into a number.
 */
#include "game/data/item_metadata_id.h"

#include <charconv>
#include <system_error>

#include "game/data/gear_item.h"
#include "game/data/inventory_item.h"
#include "game/data/unit_item.h"

std::string ItemMetadataId::TextOf(const InventoryItem& item) {
    if (const auto* unit = dynamic_cast<const UnitItem*>(&item)) return unit->MetadataId;
    if (const auto* gear = dynamic_cast<const GearItem*>(&item)) return gear->MetadataId;
    return item.Definition ? item.Definition->GetMetadataId() : std::string();
}

std::optional<std::int32_t> ItemMetadataId::Parse(std::string_view text) {
    std::int32_t id = 0;
    if (text.empty()) return id;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character it cannot use without reporting an error, so the end
    // check is what rejects "12a"; "99999999999" fails as out of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}
