#pragma once
// One chest looked at closely: its icon, level and name, the keys that fit it, and the two ways to open
// a running chest: pay the speed-up offer in the premium currency, or spend a key of its level.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/backend/consumable_item.h"
#include "game/backend/playfab/store_item.h"
#include "game/data/chest_item_model.h"
#include "game/screens/inventory/inventory_context.h"
#include "game/ui/view_controller.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class ChestDetailPanel : public ViewController {
public:
    // Raised when the player's items changed: the panel shows its chest again.
    static constexpr const char* kItemsChangedEvent = "InventoryItemsChanged";
    static constexpr const char* kLevelPrefix = "Lv.";
    static constexpr const char* kKeyCountPrefix = "x";

    platform::Ref<platform::Text> KeyCountText;
    platform::Ref<platform::Button> KeyButton;
    platform::Ref<platform::Image> ChestIcon;
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::Text> SecondLevelText;
    platform::Ref<platform::Text> NameText;
    InventoryContext Context;

    void Show(std::shared_ptr<ChestItemModel> chest);
    void SetChest(std::shared_ptr<ChestItemModel> chest);
    // The remaining uses of the last key whose slot id is the level (0 when none); the key button is
    // interactable only when that is not 0.
    void FillKeyCount(const std::vector<std::shared_ptr<ConsumableItem>>& keys, std::int32_t level);
    void OpenNow();
    void OpenWithKey();

    const std::shared_ptr<ChestItemModel>& Chest() const { return chest_; }
    const std::optional<StoreItem>& SpeedUpOffer() const { return speedUpOffer_; }
    // The player's keys (the consumable items of the inventory).
    std::vector<std::shared_ptr<ConsumableItem>> Keys() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnItemsChanged();
    std::int32_t Level() const;

    std::shared_ptr<ChestItemModel> chest_;
    std::optional<StoreItem> speedUpOffer_;
};
