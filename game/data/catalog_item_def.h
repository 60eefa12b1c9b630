#pragma once

// A definition of the title catalog: one item the game sells or grants. Kinds derive from it; the
// item class picks the kind (CatalogItemFactory). Definitions are filled once by Init and then only read.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/item_type.h"

class CatalogItemDef {
public:
    static constexpr const char* kPlaceholder = "<unset>";
    static constexpr const char* kMissingMetadataPrefix = "Catalog item without a metadata id: ";

    CatalogItemDef() = default;
    CatalogItemDef(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
                   const std::vector<std::string>& tags, const std::string& customData) {
        CatalogItemDef::Init(itemId, itemClass, displayName, tags, customData);
    }
    virtual ~CatalogItemDef() = default;

    // The tags are accepted and kept nowhere.
    virtual void Init(const std::string& itemId, const std::string* itemClass, const std::string& displayName,
                      const std::vector<std::string>& tags, const std::string& customData);

    // The custom data's metadata id; an error line naming the item and the empty text when it has none.
    std::string GetMetadataId() const;

    // A JSON object of texts, parsed; null (or an empty text) gives an empty dictionary. CatalogDataError
    // for anything else.
    static std::map<std::string, std::string> ParseCustomData(const std::string* json);
    static std::map<std::string, std::string> ParseCustomData(std::string_view json);

    virtual std::string ToString() const;

    const std::string& get_ItemId() const { return ItemId; }
    void set_ItemId(std::string value) { ItemId = std::move(value); }
    const std::string& get_DisplayName() const { return DisplayName; }
    void set_DisplayName(std::string value) { DisplayName = std::move(value); }
    ItemType get_ItemType() const { return Type; }
    void set_ItemType(ItemType value) { Type = value; }
    const std::string& get_CustomData() const { return CustomData; }
    void set_CustomData(std::string value) { CustomData = std::move(value); }

    std::string ItemId = kPlaceholder;
    std::string DisplayName = kPlaceholder;
    ItemType Type = ItemType::None;
    std::string CustomData;
};
