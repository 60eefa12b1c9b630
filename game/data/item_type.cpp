/*
 * One table of name and code pairs serves both directions, text to type and type to text, each by
 * a linear scan.
 */
#include "game/data/item_type.h"

#include <array>
#include <utility>

namespace {

// A type added to the enum needs a row here too; without one its name parses as None and its code
// prints as a number.
constexpr std::array<std::pair<std::string_view, ItemType>, 9> kMembers{{
    {"None", ItemType::None},
    {"Card", ItemType::Card},
    {"Fighter", ItemType::Fighter},
    {"FighterShard", ItemType::FighterShard},
    {"Gear", ItemType::Gear},
    {"CurrencyPack", ItemType::CurrencyPack},
    {"Bundle", ItemType::Bundle},
    {"Chest", ItemType::Chest},
    {"Boost", ItemType::Boost},
}};

}  // namespace

ItemType ParseItemType(std::string_view itemClass) {
    for (const auto& [name, type] : kMembers) {
        if (name == itemClass) return type;
    }
    return ItemType::None;
}

ItemType ParseItemType(const std::string* itemClass) {
    return itemClass ? ParseItemType(std::string_view(*itemClass)) : ItemType::None;
}

std::string ItemTypeName(ItemType type) {
    for (const auto& [name, member] : kMembers) {
        if (member == type) return std::string(name);
    }
    // The codes have gaps, so a cast value such as 4 ends up here and gives "4".
    return std::to_string(static_cast<std::int32_t>(type));
}
