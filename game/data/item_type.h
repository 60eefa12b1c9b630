#pragma once

// The item type codes of the catalog. A member's name is the item class text of the title catalog that
// gives it; a class that names no member has code None.

#include <cstdint>
#include <string>
#include <string_view>

enum class ItemType : std::int32_t {
    None = 0,
    Card = 1,
    Fighter = 2,
    FighterShard = 3,
    Gear = 6,
    CurrencyPack = 8,
    Bundle = 10,
    Chest = 11,
    Boost = 16,
};

// The member named exactly by the text (letter case counts); None for null or any other text.
ItemType ParseItemType(const std::string* itemClass);
ItemType ParseItemType(std::string_view itemClass);
// The member's name; the code as a number for a value that is no member.
std::string ItemTypeName(ItemType type);
