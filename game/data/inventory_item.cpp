#include "game/data/inventory_item.h"

#include <stdexcept>

#include "game/data/typed_item_list.h"

void InventoryItem::Init(std::string instanceId, ItemCustomData customData,
                         std::shared_ptr<const CatalogItemDef> definition) {
    InstanceId = std::move(instanceId);
    customData_ = std::move(customData);
    Definition = std::move(definition);
}

const CatalogItemDef& InventoryItem::Def() const {
    if (!Definition) throw std::logic_error(kNoDefinition + InstanceId);
    return *Definition;
}

std::string InventoryItem::ToString() const {
    if (!Definition) return "[no definition " + InstanceId + "]";
    return "[" + Definition->ItemId + " " + ItemTypeName(Definition->Type) + " \"" + Definition->DisplayName +
           "\" " + InstanceId + "]";
}

std::unique_ptr<TypedItemList<>> InventoryItem::NewList() const {
    return std::make_unique<TypedItemList<InventoryItem>>();
}
