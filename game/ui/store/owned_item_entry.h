#pragma once
// An entry of the store's owned-items list: the inventory item, its catalog icon and its uses left.
#include <memory>
#include <string>

#include "platform/core/scriptable_object.h"

class ConsumableItem;

class OwnedItemEntry : public platform::ScriptableObject {
public:
    std::shared_ptr<ConsumableItem> Item;
    std::string IconSprite;
    float RemainingUses = 0;
};
