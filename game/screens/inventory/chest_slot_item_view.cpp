/*
 * Binding copies the slot, its chest and the context out of the bound data, then the offers and
 * the state roots are derived from them. Each tick redraws the timer of a running chest and turns
 * the slot to ready when the wait ends. Player actions leave by three paths: a broadcast for a
 * selected chest, a server request to open one, and a store purchase for the next slot.
 */
#include "game/screens/inventory/chest_slot_item_view.h"

#include <string>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/playfab/i_store_service.h"
#include "game/data/chest_slot_rules.h"
#include "game/data/unix_time.h"
#include "game/data/wallet.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/inventory/chest_slot_data.h"
#include "game/screens/inventory/inventory_actions.h"
#include "game/ui/system_dialog.h"
#include "platform/core/text_format.h"

namespace {
void OnSlotBought(const std::vector<GrantedItemEntry>& /*granted*/) {
    DebugLog::Log("Inventory: chest slot bought");
}
void OnPurchaseError(const ApiError& error) {
    InventoryActions::ShowRequestError(error.get_Message());
}
}  // namespace

void ChestSlotItemView::OnDataChanged() {
    ListItemView::OnDataChanged();
    const auto data = Data().as<ChestSlotData>();
    if (!data) return;
    context_ = data->Context;
    chest_ = data->Slot.Chest;
    slotItem_ = data->Slot.SlotItem;
    // The state comes first because UpdateTimer acts only on a running slot, and Refresh precedes
    // the timer because it picks the offer whose price the timer prints.
    SetState(data->Slot.State);
    Refresh();
    UpdateTimer();
}

void ChestSlotItemView::Refresh() {
    slotOffer_ = slotItem_ && slotItem_->Definition
                     ? InventoryActions::FindOffer(context_, slotItem_->Definition->ItemId)
                     : std::nullopt;
    if (SlotPriceText)
        SlotPriceText->setText(platform::Format("{0}", {InventoryActions::PremiumPrice(slotOffer_)}));
    // Cleared before the early return, so an item rebound to a slot without a chest keeps no
    // speed-up offer from its former one.
    speedUpOffer_.reset();
    if (!chest_) return;
    speedUpOffer_ = InventoryActions::SpeedUpOffer(context_, *chest_, UnixTime::Now());
    const std::string icon = InventoryActions::IconOf(InventoryActions::ItemIdOf(*chest_));
    if (ChestIcon) ChestIcon->setSprite(icon);
    if (SecondChestIcon) SecondChestIcon->setSprite(icon);
    if (LevelText) {
        const auto record = chest_->get_ChestRecord();
        LevelText->setText(kLevelPrefix + std::to_string(record ? record->get_Level() : 0));
    }
}

void ChestSlotItemView::OnTick() {
    ListItemView::OnTick();
    UpdateTimer();
}

void ChestSlotItemView::UpdateTimer() {
    if (!chest_ || state_ != ChestSlotEntry::kRunning) return;
    const std::int64_t remaining = ChestSlotRules::RemainingSeconds(*chest_, UnixTime::Now());
    if (remaining <= 0) {
        // The new state is also written into the bound data, so binding the same data again shows
        // the slot as ready and not as running.
        if (const auto data = Data().as<ChestSlotData>()) data->Slot.State = ChestSlotEntry::kReady;
        SetState(ChestSlotEntry::kReady);
        return;
    }
    if (TimerText) TimerText->setText(ChestSlotRules::TimerText(remaining));
    if (SpeedUpPriceText) {
        // The cast to a whole number keeps decimals out of the label: a price of 120 prints as
        // "120", where std::to_string on the float would give "120.000000".
        const auto price = static_cast<std::int64_t>(InventoryActions::PremiumPrice(speedUpOffer_));
        SpeedUpPriceText->setText(std::to_string(price));
    }
}

void ChestSlotItemView::SetState(int state) {
    state_ = state;
    for (const auto& root : StateRoots) {
        if (root) root->SetActive(false);
    }
    if (state >= 0 && state < kStateCount && StateRoots[static_cast<std::size_t>(state)]) {
        StateRoots[static_cast<std::size_t>(state)]->SetActive(true);
    }
}

void ChestSlotItemView::SelectChest() {
    if (chest_) MessageHub::Broadcast<std::shared_ptr<ChestItemModel>>(kChestSelectedEvent, chest_);
}

void ChestSlotItemView::OpenChest() {
    if (!chest_ || !chest_->get_Data()) return;
    // The callback holds its own pointer to the chest, so the report names the chest that was
    // opened even if this item has been rebound by the time the server answers.
    const std::shared_ptr<ChestItemModel> chest = chest_;
    ApiService::Instance().UseInventoryItem(
        chest_->get_Data(), [chest] { AnalyticsReports::ReportUnitItem(*chest); },
        &InventoryActions::ShowRequestError);
}

// The checks run from cheapest to last: no offer is only logged, too small a balance leads to the
// store question, and a missing store service shows the default error. The offer used is the one
// found by the last Refresh.
void ChestSlotItemView::BuySlot() {
    if (!slotOffer_) {
        DebugLog::LogError(std::string(InventoryActions::kNoOffer) +
                           (slotItem_ && slotItem_->Definition ? slotItem_->Definition->ItemId : ""));
        return;
    }
    if (!InventoryActions::IsEnough(context_, slotOffer_)) {
        InventoryActions::ConfirmGoToStore();
        return;
    }
    IStoreService* store = ServiceLocator::Find<IStoreService>();
    if (!store) {
        SystemDialog::ShowDefaultError();
        return;
    }
    store->PurchaseItem(*slotOffer_, Wallet::kCode1, &OnSlotBought, &OnPurchaseError,
                        Wallet::ServerErrorHandler());
}
