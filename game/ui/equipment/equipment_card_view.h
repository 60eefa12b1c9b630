#pragma once
// One equipment card: picture, name, value, the store price, the held amount, and a count the player
// raises or lowers (never above the amount held) before acting on it. Only an owned item can be acted
// on, and only with a count above zero.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/inventory_index.h"
#include "game/data/equipment_item_model.h"
#include "game/ui/equipment/equipment_card_source.h"
#include "game/ui/list_item_view.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class EquipmentCardView : public ListItemView {
public:
    using ViewCallback = std::function<void(EquipmentCardView&)>;
    using CountCallback = std::function<void(int count, int value)>;

    platform::Ref<platform::Text> NameLabel;
    platform::Ref<platform::Text> ValueLabel;
    platform::Ref<platform::Text> PriceLabel;
    platform::Ref<platform::Text> CountLabel;
    platform::Ref<platform::Text> HeldLabel;
    platform::Ref<platform::GameObject> HeldObject;
    platform::Ref<platform::Image> Picture;
    // The children whose buttons are found on waking: the action and the second (select) button.
    platform::Ref<platform::GameObject> ActionButtonObject;
    platform::Ref<platform::GameObject> SecondButtonObject;
    // The count's plus and minus buttons (either may be unset).
    platform::Ref<platform::Button> PlusButton;
    platform::Ref<platform::Button> MinusButton;

    ViewCallback OnSelected;
    ViewCallback OnAction;
    CountCallback OnCountChanged;
    // Where RefreshFromStore looks for the player's items; not owned.
    const EquipmentCardSource* PlayerData = nullptr;

    // The bound equipment item; none for data of another kind.
    std::shared_ptr<EquipmentItemModel> Item() const;
    // Binds an item (the card does not own the handle).
    void Bind(platform::Ref<platform::Object> data) { SetData(std::move(data)); }

    int get_Count() const { return count_; }
    void set_Count(int count);
    int get_MaxCount() const { return maxCount_; }
    void set_MaxCount(int count) { maxCount_ = count; }
    bool get_Owned() const { return owned_; }
    // The item's inventory amount, 0 without an inventory item.
    int HeldAmount() const;

    void Refresh() override;
    void RefreshFromStore();
    // MaxCount from the inventory item the master data names; unchanged when there is none.
    void RefreshMaxCount(const InventoryIndex& inventory);
    void UpdateCountText();
    void Increment();
    void Decrement();
    bool IsSameCatalogItem(const EquipmentItemModel& other) const;

    void OnActionClicked();
    void OnSecondClicked();

    platform::Button* ActionButton() const { return actionButton_.get(); }
    platform::Button* SecondButton() const { return secondButton_.get(); }

protected:
    // Finds the two buttons and wires them, with plus and minus, to the card's taps.
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> actionButton_;
    platform::Ref<platform::Button> secondButton_;
    std::vector<std::pair<platform::Ref<platform::Button>, platform::Button::ListenerId>> listeners_;
    int maxCount_ = 0;
    int count_ = 0;
    bool owned_ = false;
    // The player's item bound by RefreshFromStore.
    std::unique_ptr<platform::Object> storeBinding_;
};

// A card whose count is always 1.
class SingleEquipmentCardView : public EquipmentCardView {
public:
    void Refresh() override;
};
