/*
 * Stateless helpers that the inventory views share, so that one rule decides which offer applies,
 * what it costs and whether the balance covers it. Offers are looked up in the player's store
 * items through the context, and prices and balance are both read under the same currency code.
 * Missing data gives an empty offer, a zero or an empty string, so callers need few checks of
 * their own.
 */
#include "game/screens/inventory/inventory_actions.h"

#include <stdexcept>

#include "game/backend/services/user_data_store.h"
#include "game/data/chest_slot_rules.h"
#include "game/data/master_data_store.h"
#include "game/data/resource_cache.h"
#include "game/data/wallet.h"
#include "game/framework/component_lookup.h"
#include "game/framework/debug_log.h"
#include "game/ui/i_tab_selector_source.h"
#include "game/ui/system_dialog.h"
#include "game/ui/tab_selector.h"
#include "game/ui/view_stack_manager.h"

std::optional<StoreItem> InventoryActions::FindOffer(const InventoryContext& context,
                                                     const std::string& itemId) {
    if (!context.UserData || !context.UserData->StoreItems || itemId.empty()) return std::nullopt;
    for (const StoreItem& offer : *context.UserData->StoreItems) {
        // Returns a copy, so the caller's offer stays valid when the store list is later replaced.
        if (offer.get_Definition() && offer.get_Definition()->ItemId == itemId) return offer;
    }
    return std::nullopt;
}

std::optional<StoreItem> InventoryActions::SpeedUpOffer(const InventoryContext& context,
                                                        const ChestItemModel& chest,
                                                        std::chrono::system_clock::time_point now) {
    const auto record = chest.get_ChestRecord();
    // The item id depends on the time passed in, so the same chest can give another offer later in
    // its wait.
    return record ? FindOffer(context, record->GetTierValue(now)) : std::nullopt;
}

float InventoryActions::PremiumPrice(const std::optional<StoreItem>& offer) {
    return offer ? static_cast<float>(offer->get_Prices().GetPrice(Wallet::kCode1)) : 0.0f;
}

std::int32_t InventoryActions::PremiumBalance(const InventoryContext& context) {
    if (!context.PlayerWallet || !context.PlayerWallet->get_Balances().ContainsKey(Wallet::kCode1)) return 0;
    return context.PlayerWallet->get_Balance1();
}

bool InventoryActions::IsEnough(const InventoryContext& context, const std::optional<StoreItem>& offer) {
    // The offer is tested first because a missing one is priced 0, which a balance of 0 would
    // otherwise cover.
    return offer && ChestSlotRules::IsEnough(PremiumBalance(context), PremiumPrice(offer));
}

void InventoryActions::ConfirmGoToStore() {
    SystemDialog::ShowConfirm(kNotEnoughTitle, kNotEnoughMessage, kStoreLabel, kCancelLabel, [](bool yes) {
        if (!yes) return;
        // The tab can be chosen only once the panel exists, so this waits for the callback.
        // Nothing is captured, so the view that asked may be gone by then.
        ViewStackManager::Instance()->Show(kStorePanel, true, [](platform::GameObject* store) {
            if (!store) return;
            ITabSelectorSource* source = ComponentLookup::Find<ITabSelectorSource>(*store);
            TabSelector* tabs = source ? source->get_TabSelector() : nullptr;
            if (tabs) tabs->SetSelectedIndex(kPremiumTab);
        });
    });
}

void InventoryActions::ShowRequestError(const std::string& body) {
    SystemDialog::ShowError(body);
}

std::string InventoryActions::IconOf(const std::string& itemId) {
    const auto row = MasterDataStore::Instance().CatalogItems.TryGet(itemId);
    return row ? ResourceCache::GetSprite(row->IconName) : std::string();
}

std::string InventoryActions::ItemIdOf(const ChestItemModel& chest) {
    // A held chest is named by its item definition; the model's own id is the fallback.
    return chest.get_Data() && chest.get_Data()->Definition ? chest.get_Data()->Definition->ItemId
                                                            : chest.ItemId;
}
