/*
 * Shows one chest with its level, name, icon and matching key count, and opens it either at once
 * for the speed-up offer or with a key. Show stores the chest and refreshes the panel, and the
 * items-changed event repeats this for the current chest. Both ways of opening check their
 * conditions locally, then send a request through the API service, with analytics reported on
 * success and an error shown on failure.
 */
#include "game/screens/inventory/chest_detail_panel.h"

#include <string>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/unix_time.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "game/screens/inventory/inventory_actions.h"
#include "game/ui/system_dialog.h"

void ChestDetailPanel::Awake() {
    ViewController::Awake();
    MessageHub::AddListener<>(kItemsChangedEvent, MessageCallback<>(this, &ChestDetailPanel::OnItemsChanged));
}

// The listener is removed with a callback built from the same object and method as the one Awake
// added.
void ChestDetailPanel::OnDestroy() {
    ViewController::OnDestroy();
    MessageHub::RemoveListener<>(kItemsChangedEvent,
                                 MessageCallback<>(this, &ChestDetailPanel::OnItemsChanged));
}

void ChestDetailPanel::OnItemsChanged() {
    if (chest_) Show(chest_);
}

// Gives 0 both without a chest and for a chest without a record.
std::int32_t ChestDetailPanel::Level() const {
    const auto record = chest_ ? chest_->get_ChestRecord() : nullptr;
    return record ? record->get_Level() : 0;
}

std::vector<std::shared_ptr<ConsumableItem>> ChestDetailPanel::Keys() const {
    if (!Context.UserData || !Context.UserData->Inventory.get_Value()) return {};
    return Context.UserData->Inventory.get_Value()->GetItemsOfType<ConsumableItem>();
}

// The chest is stored first because Level reads it from the member; otherwise the keys would be
// counted for the previous chest's level.
void ChestDetailPanel::Show(std::shared_ptr<ChestItemModel> chest) {
    chest_ = std::move(chest);
    FillKeyCount(Keys(), Level());
    SetChest(chest_);
}

void ChestDetailPanel::SetChest(std::shared_ptr<ChestItemModel> chest) {
    chest_ = std::move(chest);
    // The old offer belongs to the previous chest, so it is dropped even when the new chest is
    // null.
    speedUpOffer_.reset();
    if (!chest_) return;
    speedUpOffer_ = InventoryActions::SpeedUpOffer(Context, *chest_, UnixTime::Now());
    if (ChestIcon) ChestIcon->setSprite(InventoryActions::IconOf(InventoryActions::ItemIdOf(*chest_)));
    const std::string level = kLevelPrefix + std::to_string(Level());
    if (LevelText) LevelText->setText(level);
    if (NameText) {
        const auto& data = chest_->get_Data();
        NameText->setText(data && data->Definition ? data->Definition->DisplayName : std::string());
    }
    if (SecondLevelText) SecondLevelText->setText(LevelText ? LevelText->text() : level);
}

// Matches a key's SlotId against the chest level and shows that key's remaining uses. For level 2,
// keys with slots 1 and 2 and with 4 and 3 uses give 3. A later match replaces an earlier one; no
// match leaves 0, which disables the button.
void ChestDetailPanel::FillKeyCount(const std::vector<std::shared_ptr<ConsumableItem>>& keys,
                                    std::int32_t level) {
    if (KeyCountText) KeyCountText->setText(kKeyCountPrefix);
    std::int32_t count = 0;
    for (const auto& key : keys) {
        if (key && key->SlotId == level) count = key->RemainingUses;
    }
    if (KeyCountText) KeyCountText->setText(std::to_string(count));
    if (KeyButton) KeyButton->setInteractable(count != 0);
}

void ChestDetailPanel::OpenNow() {
    if (!chest_ || !chest_->get_Data()) return;
    const auto now = UnixTime::Now();
    // The offer depends on the time, so it is worked out again here; the one SetChest stored was
    // for an earlier moment.
    speedUpOffer_ = InventoryActions::SpeedUpOffer(Context, *chest_, now);
    if (!speedUpOffer_) {
        const auto record = chest_->get_ChestRecord();
        DebugLog::LogError(std::string(InventoryActions::kNoOffer) +
                           (record ? record->GetTierValue(now) : ""));
        return;
    }
    // Too little to pay for the offer leads to the store prompt, and no request is sent.
    if (!InventoryActions::IsEnough(Context, speedUpOffer_)) {
        InventoryActions::ConfirmGoToStore();
        return;
    }
    // The callback holds its own pointer, because the panel may show another chest before the
    // reply arrives.
    const std::shared_ptr<ChestItemModel> chest = chest_;
    ApiService::Instance().UseInventoryItem(
        chest_->get_Data(), [chest] { AnalyticsReports::ReportUnitItem(*chest); },
        &InventoryActions::ShowRequestError);
}

void ChestDetailPanel::OpenWithKey() {
    if (!chest_ || !chest_->get_Data()) return;
    const std::int32_t level = Level();
    for (const auto& key : Keys()) {
        // Passes over null entries, keys for other levels and used-up keys. The first one left is
        // sent and the method returns, so a single tap spends at most one key.
        if (!key || key->SlotId != level || key->RemainingUses == 0) continue;
        const std::shared_ptr<ChestItemModel> chest = chest_;
        // The chest, then the key it took.
        ApiService::Instance().OpenChestWithKey(
            chest_->get_Data(), key,
            [chest, key] {
                AnalyticsReports::ReportUnitItem(*chest);
                AnalyticsReports::ReportItemCount(*key);
            },
            &InventoryActions::ShowRequestError);
        return;
    }
    // Reached only when no key passed the test above, including when the inventory is not there
    // and the list is empty.
    SystemDialog::ShowError(InventoryActions::kNoKeyMessage);
}
