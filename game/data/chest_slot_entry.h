#pragma once
// One slot of the inventory screen's chest list: its state, the slot item stack it was built with and
// the chest it holds (null when none).
#include <memory>

#include "game/data/stackable_item.h"
#include "game/data/chest_item_model.h"

struct ChestSlotEntry {
    static constexpr int kLocked = 0;
    static constexpr int kBuyable = 1;
    static constexpr int kOpen = 2;
    static constexpr int kRunning = 3;
    static constexpr int kReady = 4;

    int State = kLocked;
    std::shared_ptr<StackableItem> SlotItem;
    std::shared_ptr<ChestItemModel> Chest;
};
