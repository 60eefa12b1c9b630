#pragma once
// One chest slot of the inventory screen: locked, buyable, open, running with its timer and speed-up
// price, or ready to open. Exactly one of its five state roots is shown.
#include <array>
#include <memory>
#include <optional>

#include "game/backend/playfab/store_item.h"
#include "game/data/stackable_item.h"
#include "game/data/chest_item_model.h"
#include "game/screens/inventory/inventory_context.h"
#include "game/ui/list_item_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ChestSlotItemView : public ListItemView {
public:
    static constexpr int kStateCount = 5;
    // Carries the chest (a shared ChestItemModel pointer).
    static constexpr const char* kChestSelectedEvent = "InventoryChestSelected";
    static constexpr const char* kLevelPrefix = "Lv.";

    std::array<platform::Ref<platform::GameObject>, kStateCount> StateRoots;
    platform::Ref<platform::Text> SlotPriceText;
    platform::Ref<platform::Text> TimerText;
    platform::Ref<platform::Text> SpeedUpPriceText;
    platform::Ref<platform::Image> ChestIcon;
    platform::Ref<platform::Image> SecondChestIcon;
    platform::Ref<platform::Text> LevelText;

    void OnDataChanged() override;
    // Prices, icons and level; not the state or the timer.
    void Refresh() override;
    // Every frame while listed: the timer.
    void OnTick() override;
    // Any other value than 0-4 shows no root.
    void SetState(int state);

    void SelectChest();
    // Opens a ready chest.
    void OpenChest();
    // Buys the next slot when the premium balance pays it, else offers the store.
    void BuySlot();

    int State() const { return state_; }
    const std::shared_ptr<ChestItemModel>& Chest() const { return chest_; }
    const std::optional<StoreItem>& SlotOffer() const { return slotOffer_; }
    const std::optional<StoreItem>& SpeedUpOffer() const { return speedUpOffer_; }

private:
    void UpdateTimer();

    int state_ = -1;
    std::shared_ptr<ChestItemModel> chest_;
    std::shared_ptr<StackableItem> slotItem_;
    InventoryContext context_;
    std::optional<StoreItem> slotOffer_;
    std::optional<StoreItem> speedUpOffer_;
};
