#pragma once

// One item of a player's inventory as the server holds it: its instance id, its catalog definition and
// its custom data. Item classes derive from it; one handler per item class builds them
// (InventoryItemFactory).

#include <memory>
#include <string>

#include "game/data/item_custom_data.h"
#include "game/data/catalog_item_def.h"

template <class T>
class TypedItemList;

class InventoryItem {
public:
    static constexpr const char* kNoDefinition = "InventoryItem: item without a definition: ";

    InventoryItem() = default;
    explicit InventoryItem(std::string instanceId) : InstanceId(std::move(instanceId)) {}
    InventoryItem(std::string instanceId, std::shared_ptr<const CatalogItemDef> definition)
        : InstanceId(std::move(instanceId)), Definition(std::move(definition)) {}
    virtual ~InventoryItem() = default;

    virtual void Init(std::string instanceId, ItemCustomData customData,
                      std::shared_ptr<const CatalogItemDef> definition);

    // Views of the definition; std::logic_error for an item without one.
    const std::string& get_ItemId() const { return Def().ItemId; }
    const std::string& get_DisplayName() const { return Def().DisplayName; }
    ItemType get_ItemType() const { return Def().Type; }
    const ItemCustomData& get_CustomData() const { return customData_; }

    virtual std::string ToString() const;
    // A new empty list of this item's own class, for the index's lists.
    virtual std::unique_ptr<TypedItemList<void>> NewList() const;

    std::string InstanceId;
    std::shared_ptr<const CatalogItemDef> Definition;

protected:
    const CatalogItemDef& Def() const;
    ItemCustomData customData_;
};
