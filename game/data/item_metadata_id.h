#pragma once
// The master-data id an inventory item names: the unit's or gear's own metadata id, else its
// definition's. An empty text stands for id 0; any other text must be a whole decimal number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class InventoryItem;

class ItemMetadataId {
public:
    enum class Status { Found, NotANumber, UnknownId };

    template <class Definition>
    struct Lookup {
        Status status = Status::UnknownId;
        std::shared_ptr<Definition> definition;
        std::string text;
    };

    static std::string TextOf(const InventoryItem& item);
    // None when the text is not a whole decimal number in 32 bits.
    static std::optional<std::int32_t> Parse(std::string_view text);

    // The item's definition in the table, telling a text that is no number from a number the table lacks.
    template <class Table>
    static Lookup<typename Table::Value> Find(const InventoryItem& item, const Table& table) {
        Lookup<typename Table::Value> lookup;
        lookup.text = TextOf(item);
        const std::optional<std::int32_t> id = Parse(lookup.text);
        if (!id) {
            lookup.status = Status::NotANumber;
            return lookup;
        }
        lookup.definition = table.TryGet(*id);
        lookup.status = lookup.definition ? Status::Found : Status::UnknownId;
        return lookup;
    }
};
