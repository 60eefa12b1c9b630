#pragma once
// The inventory screen: the chest slots, the keys the player holds, and a detail panel for one chest.
// Modes: 0 the main area, 1 the overlay (the detail panel) over it, 2 a step further in.
#include <functional>
#include <memory>
#include <vector>

#include "game/data/chest_item_model.h"
#include "game/screens/inventory/chest_detail_panel.h"
#include "game/screens/inventory/chest_slot_data.h"
#include "game/screens/inventory/chest_slot_item_view.h"
#include "game/screens/inventory/inventory_context.h"
#include "game/screens/inventory/inventory_state.h"
#include "game/screens/inventory/key_item_entry.h"
#include "game/screens/inventory/key_item_view.h"
#include "game/ui/ui_list_view.h"
#include "game/ui/view_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

class InventorySlotsView : public ViewController {
public:
    static constexpr const char* kSlotCountKey = "ChestSlotCount";
    // The catalog item whose stack counts the open slots plus one; its offer buys the next slot.
    static constexpr const char* kSlotItemId = "chest_slot";
    static constexpr const char* kRefreshEvent = "InventoryRefresh";
    static constexpr const char* kBackEvent = "InventoryBack";
    // Int event; the screen raises it with kScreenId on entry.
    static constexpr const char* kScreenEvent = "ScreenEntered";
    static constexpr int kScreenId = 2;
    static constexpr const char* kHeaderPanel = "HeaderPanel";
    static constexpr const char* kHomePanel = "HomePanel";
    static constexpr const char* kResultPanel = "BattleResultPanel";

    platform::Ref<UIListView<ChestSlotItemView>> SlotList;
    platform::Ref<UIListView<KeyItemView>> KeyList;
    platform::Ref<platform::Text> KeyTotalText;
    platform::Ref<platform::GameObject> MainArea;
    platform::Ref<platform::GameObject> OverlayArea;
    platform::Ref<ChestDetailPanel> DetailPanel;
    // Set by the screen's owner before the first entry; handed to every view.
    InventoryContext Context;
    // Run after the result panel is shown when the player goes back to it.
    std::function<void(platform::GameObject*)> ResultPanelCallback;

    // Creates the state, reads the slot count and hooks the slot list.
    void Initialize();
    void OnEnter(bool changed) override;
    void Refresh();
    void FillSlots();
    void FillKeys();
    void OnChestSelected(const std::shared_ptr<ChestItemModel>& chest);
    void OnBack();
    // 0 shows the main area and hides the overlay; 1 shows the overlay; 2 changes no object.
    void SetMode(int mode);
    void ShowKeyList(bool shown);

    int Mode() const { return mode_; }
    float SlotCount() const { return slotCount_; }
    void set_SlotCount(float count) { slotCount_ = count; }
    InventoryState* State() const { return state_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSlotClicked(ChestSlotItemView& item);

    std::shared_ptr<InventoryState> state_;
    float slotCount_ = 0.0f;
    int mode_ = 0;
    // The list items are bound to these.
    std::vector<std::unique_ptr<ChestSlotData>> slots_;
    std::vector<std::unique_ptr<KeyItemEntry>> keys_;
};
