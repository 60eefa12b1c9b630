/*
 * Takes the duration from the definition when that is a timed one, then lets the gear base do the
 * rest of the setup.
 */
#pragma once

// Equipment that lasts a number of minutes (a boost), copied from its timed definition.

#include <cstdint>

#include "game/data/gear_item.h"
#include "game/data/timed_item_def.h"

class DurationItem : public GearItem {
public:
    using GearItem::Init;
    void Init(std::string instanceId, std::int32_t remainingUses, ItemCustomData customData,
              std::shared_ptr<const CatalogItemDef> definition) override {
        // Must be read before the base Init, which takes the definition by move. A null definition
        // or one of another class fails the cast and gives 0 minutes.
        const auto* timed = dynamic_cast<const TimedItemDef*>(definition.get());
        DurationMinutes = timed ? timed->DurationMinutes : 0;
        GearItem::Init(std::move(instanceId), remainingUses, std::move(customData), std::move(definition));
    }
    std::string ToString() const override {
        return GearItem::ToString() + " lasts " + std::to_string(DurationMinutes) + " min";
    }
    std::unique_ptr<TypedItemList<>> NewList() const override {
        return std::make_unique<TypedItemList<DurationItem>>();
    }

    std::int32_t DurationMinutes = 0;
};
