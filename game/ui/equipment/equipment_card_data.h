#pragma once
// The list handle of one equipment item: the card lists bind objects, and the item model is shared with
// the player's data.
#include <memory>
#include <utility>

#include "game/data/equipment_item_model.h"
#include "platform/core/object.h"

class EquipmentCardData : public platform::Object {
public:
    explicit EquipmentCardData(std::shared_ptr<EquipmentItemModel> item) : Item(std::move(item)) {}
    std::shared_ptr<EquipmentItemModel> Item;
};
