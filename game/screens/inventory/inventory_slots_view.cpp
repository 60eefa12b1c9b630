/*
 * Fills the slot and key lists from the player's data and routes clicks, messages and the back
 * action. Initialize supplies the slot count that FillSlots needs, so it has to run before the
 * first entry. Entering the screen or receiving a refresh message rebuilds both lists and returns
 * to mode 0. A click on a running slot travels through the item's broadcast to OnChestSelected,
 * which opens the detail panel in mode 1.
 */
#include "game/screens/inventory/inventory_slots_view.h"

#include <any>
#include <stdexcept>
#include <string>

#include "game/backend/api_service.h"
#include "game/backend/consumable_item.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/chest_slot_rules.h"
#include "game/data/master_data_store.h"
#include "game/data/unix_time.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/screens/inventory/inventory_actions.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/text_format.h"

namespace {
void OnChestReleased() {
    DebugLog::Log("Inventory: a chest without a slot was handed back");
}
void OnChestsRefreshed() {
    DebugLog::Log("Inventory: refreshed after handing chests back");
}
}  // namespace

void InventorySlotsView::Initialize() {
    try {
        state_ = TrackedObject::Create<InventoryState>();
    } catch (const std::runtime_error& e) {
        DebugLog::LogWarning(std::string("Inventory: the state is not tracked: ") + e.what());
        // An untracked state takes the place of the tracked one, so state_ is set either way and
        // OnBack can still read its origin.
        state_ = std::make_shared<InventoryState>();
    }
    const auto param = MasterDataStore::Instance().GameParameters.TryGet(kSlotCountKey);
    if (param && !param->get_Values().empty()) {
        // When the parameter is missing or empty, the count keeps its former value, which is 0 at
        // the start.
        slotCount_ = param->GetFirst();
    } else {
        DebugLog::LogError(std::string("Inventory: no slot count in the master data: ") + kSlotCountKey);
    }
    if (SlotList) {
        // Removing before adding keeps a single handler if Initialize runs again; with two, one
        // click would buy or open twice.
        SlotList->ItemEvent.Remove(
            MulticastDelegate<ChestSlotItemView&>::Callback(this, &InventorySlotsView::OnSlotClicked));
        SlotList->ItemEvent.Add(
            MulticastDelegate<ChestSlotItemView&>::Callback(this, &InventorySlotsView::OnSlotClicked));
    }
}

void InventorySlotsView::Awake() {
    ViewController::Awake();
    MessageHub::AddListener<>(kRefreshEvent, MessageCallback<>(this, &InventorySlotsView::Refresh));
    MessageHub::AddListener<>(ChestDetailPanel::kItemsChangedEvent,
                              MessageCallback<>(this, &InventorySlotsView::Refresh));
    MessageHub::AddListener<>(kBackEvent, MessageCallback<>(this, &InventorySlotsView::OnBack));
    MessageHub::AddListener<std::shared_ptr<ChestItemModel>>(
        ChestSlotItemView::kChestSelectedEvent,
        MessageCallback<std::shared_ptr<ChestItemModel>>(this, &InventorySlotsView::OnChestSelected));
}

// Mirrors Awake: each listener is removed with the same event, target and method it was added
// with, so the hub is left with no callback into a destroyed view.
void InventorySlotsView::OnDestroy() {
    ViewController::OnDestroy();
    MessageHub::RemoveListener<>(kRefreshEvent, MessageCallback<>(this, &InventorySlotsView::Refresh));
    MessageHub::RemoveListener<>(ChestDetailPanel::kItemsChangedEvent,
                                 MessageCallback<>(this, &InventorySlotsView::Refresh));
    MessageHub::RemoveListener<>(kBackEvent, MessageCallback<>(this, &InventorySlotsView::OnBack));
    MessageHub::RemoveListener<std::shared_ptr<ChestItemModel>>(
        ChestSlotItemView::kChestSelectedEvent,
        MessageCallback<std::shared_ptr<ChestItemModel>>(this, &InventorySlotsView::OnChestSelected));
}

void InventorySlotsView::OnEnter(bool changed) {
    ViewController::OnEnter(changed);
    MessageHub::Broadcast<int>(kScreenEvent, kScreenId);
    FillSlots();
    FillKeys();
    SetMode(0);
    // Comes after FillKeys, which puts the list back to the visibility it had. Refresh has no such
    // step, so a key list that is open stays open through a refresh.
    ShowKeyList(false);
    ViewStackManager::Instance()->ShowKeepingOthers(kHeaderPanel, nullptr);
}

void InventorySlotsView::Refresh() {
    FillSlots();
    FillKeys();
    SetMode(0);
}

void InventorySlotsView::FillSlots() {
    const std::shared_ptr<InventoryIndex> inventory =
        Context.UserData ? Context.UserData->Inventory.get_Value() : nullptr;
    const auto stacks = inventory ? inventory->GetItemsById<StackableItem>(kSlotItemId)
                                  : std::vector<std::shared_ptr<StackableItem>>{};
    std::vector<std::shared_ptr<ChestItemModel>> chests;
    if (Context.UserData) chests.assign(Context.UserData->Chests.begin(), Context.UserData->Chests.end());

    // The list is inactive while its items are replaced, so they are built in one go, as in
    // FillKeys; here it is always shown afterwards.
    if (SlotList) SlotList->gameObject().SetActive(false);
    ChestSlotRules::Slots slots = ChestSlotRules::Build(slotCount_, stacks, chests, UnixTime::Now());

    for (const auto& chest : slots.Unslotted) {
        // The release request needs the instance id of the held item, so a chest without that data
        // is skipped.
        if (!chest->get_Data()) continue;
        ApiService::Instance().ReleaseChest(chest->get_Data()->InstanceId, &OnChestReleased,
                                            &InventoryActions::ShowRequestError);
        ApiService::Instance().RefreshInventoryThenWallet(std::any(), 1, &OnChestsRefreshed,
                                                          &InventoryActions::ShowRequestError);
    }

    std::vector<std::unique_ptr<ChestSlotData>> bound;
    UIListViewBase::DataList data;
    for (ChestSlotEntry& entry : slots.Entries) {
        bound.push_back(std::make_unique<ChestSlotData>(std::move(entry), Context));
        // The list receives plain pointers into bound. Growing the vector moves only the
        // unique_ptrs, so the objects stay at their addresses.
        data.emplace_back(bound.back().get());
    }
    if (SlotList) {
        SlotList->SetItems(data);
        SlotList->gameObject().SetActive(true);
    }
    // Replaced only after SetItems, so the old entries outlive the list's binding to them.
    slots_ = std::move(bound);
}

void InventorySlotsView::FillKeys() {
    const std::shared_ptr<InventoryIndex> inventory =
        Context.UserData ? Context.UserData->Inventory.get_Value() : nullptr;
    std::vector<std::unique_ptr<KeyItemEntry>> bound;
    UIListViewBase::DataList data;
    float total = 0.0f;
    if (inventory) {
        for (const auto& key : inventory->GetItemsOfType<ConsumableItem>()) {
            bound.push_back(std::make_unique<KeyItemEntry>(key));
            data.emplace_back(bound.back().get());
            // Adds up the stacks' counts: stacks of 2 and 3 keys show a total of 5.
            total += bound.back()->Count;
        }
    }
    if (KeyList) {
        // Built all at once (an inactive list does not add one item per frame): the screen may hide
        // the list right after.
        const bool shown = KeyList->gameObject().activeSelf();
        KeyList->gameObject().SetActive(false);
        KeyList->SetItems(data);
        KeyList->gameObject().SetActive(shown);
    }
    keys_ = std::move(bound);
    if (KeyTotalText) KeyTotalText->setText(platform::Format("{0}", {total}));
}

// The state decides the action: buyable buys, running opens the details, ready opens the chest.
// Clicks in other states do nothing.
void InventorySlotsView::OnSlotClicked(ChestSlotItemView& item) {
    switch (item.State()) {
        case ChestSlotEntry::kBuyable:
            item.BuySlot();
            break;
        case ChestSlotEntry::kRunning:
            item.SelectChest();
            break;
        case ChestSlotEntry::kReady:
            item.OpenChest();
            break;
        default:
            break;
    }
}

void InventorySlotsView::OnChestSelected(const std::shared_ptr<ChestItemModel>& chest) {
    SetMode(1);
    if (DetailPanel) {
        // The panel gets the context before it is shown, so it has the current player data and
        // wallet at hand.
        DetailPanel->Context = Context;
        DetailPanel->Show(chest);
    }
}

// Goes back one step per call: from mode 2 to 1, then to 0, and only from there out of the screen.
// The origin kept in the state then picks the result panel or the home panel; with another origin
// the screen stays.
void InventorySlotsView::OnBack() {
    if (mode_ == 2) {
        SetMode(1);
    } else if (mode_ == 1) {
        SetMode(0);
    } else if (state_ && state_->Origin == InventoryState::kFromBattleResult) {
        ViewStackManager::Instance()->Show(kResultPanel, true, ResultPanelCallback);
    } else if (state_ && state_->Origin == InventoryState::kFromHome) {
        ViewStackManager::Instance()->Show(kHomePanel, true, nullptr);
    }
}

void InventorySlotsView::SetMode(int mode) {
    mode_ = mode;
    if (mode == 0) {
        if (MainArea) MainArea->SetActive(true);
        if (OverlayArea) OverlayArea->SetActive(false);
    } else if (mode == 1) {
        // The main area is left as it is, so it remains visible beneath the overlay.
        if (OverlayArea) OverlayArea->SetActive(true);
    }
}

void InventorySlotsView::ShowKeyList(bool shown) {
    if (KeyList) KeyList->gameObject().SetActive(shown);
}
