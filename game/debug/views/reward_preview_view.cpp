/*
 * Turns the item attached to the newest inbox message into reward entries for the list. Refresh
 * finds the item through the player's catalog, then AddReward expands it by type, calling itself
 * through AddBundle for nested bundles. Names and amounts come from the definitions, while icons
 * are looked up in the master catalog. The results gather in entries_, which is rebuilt on each
 * refresh.
 */
#include "game/debug/views/reward_preview_view.h"

#include <string>

#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/bundle_entry.h"
#include "game/data/bundle_item_def.h"
#include "game/data/catalog_item_def.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/currency_item_def.h"
#include "game/data/inbox_message_model.h"
#include "game/data/item_type.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/services/inbox_service.h"
#include "game/ui/screen_services.h"

void RewardPreviewView::SetCount(std::int32_t n) {
    // The number is only displayed; it does not affect which message or how many rewards are read.
    if (CountText) CountText->setText(std::to_string(n));
    Refresh();
}

void RewardPreviewView::Refresh() {
    InboxService* const inbox = Inbox ? Inbox : ServiceLocator::Find<InboxService>();
    const InboxMessageModel* message = nullptr;
    // The raw pointer is borrowed from the inbox's message list and used only within this call.
    if (inbox && !inbox->get_Messages().empty()) message = inbox->get_Messages().back().get();
    const std::shared_ptr<CatalogItemDef> item = GetAttachedItem(message);
    // Cleared before the item check, so entries_ never keeps rewards of an earlier message, even
    // when the list is not updated.
    entries_.clear();
    if (!item) return;
    AddReward(*item);
    if (List) List->SetEntries(entries_, 0, {});
}

UserDataStore* RewardPreviewView::PlayerData() const { return UserData ? UserData : ScreenServices::UserData(); }

std::shared_ptr<CatalogItemDef> RewardPreviewView::GetAttachedItem(const InboxMessageModel* message) const {
    // Null, unclaimable and payload-free messages all end here, so Refresh can pass its message
    // unchecked.
    if (!message || !message->get_HasPendingPayload() || !message->get_Payload()) return nullptr;
    const UserDataStore* const userData = PlayerData();
    if (!userData || !userData->Catalog) return nullptr;
    return userData->Catalog->FindById(message->get_Payload()->ItemId);
}

void RewardPreviewView::AddReward(const CatalogItemDef& definition) {
    // Each top-level call starts with no open bundles, so one expansion cannot block another.
    std::set<std::string> openBundles;
    AddReward(definition, openBundles);
}

void RewardPreviewView::AddReward(const CatalogItemDef& definition, std::set<std::string>& openBundles) {
    switch (definition.get_ItemType()) {
        case ItemType::Fighter:
        case ItemType::FighterShard:
        case ItemType::Gear:
            Append(MakeEntry(definition, 1));
            return;
        case ItemType::CurrencyPack: {
            const auto* const currency = dynamic_cast<const CurrencyItemDef*>(&definition);
            // A pack is one item worth several units: its own amount is shown, or 0 when the
            // definition is not a CurrencyItemDef.
            Append(MakeEntry(definition, currency ? currency->Amount : 0));
            return;
        }
        case ItemType::Bundle:
            if (const auto* const bundle = dynamic_cast<const BundleItemDef*>(&definition)) AddBundle(*bundle, openBundles);
            return;
        case ItemType::Boost:
            // Boosts use a fixed name and icon, so they need no master catalog row.
            Append(std::make_shared<IconAmountEntry>(kFixedEntryName, kFixedEntryIcon, 1));
            return;
        default:
            DebugLog::LogWarning(std::string(kUnsupportedType), ItemTypeName(definition.get_ItemType()),
                                 definition.get_ItemId());
    }
}

// openBundles holds the ids on the path from the outermost bundle to this one, not every bundle
// seen. If A holds B and B holds A, the set grows to {A, B}, the second A fails to insert and is
// skipped with a warning, and B's remaining contents still expand.
void RewardPreviewView::AddBundle(const BundleItemDef& bundle, std::set<std::string>& openBundles) {
    // A catalog may hold a bundle that contains itself, directly or not.
    if (openBundles.size() >= static_cast<std::size_t>(kMaxBundleDepth) ||
        !openBundles.insert(bundle.get_ItemId()).second) {
        DebugLog::LogWarning(std::string(kBundleRepeated), bundle.get_ItemId(), kMaxBundleDepth);
        return;
    }
    const UserDataStore* const userData = PlayerData();
    if (bundle.Contents) {
        for (const std::shared_ptr<BundleEntry>& content : *bundle.Contents) {
            if (const auto* const item = dynamic_cast<const BundleItemEntry*>(content.get())) {
                const std::shared_ptr<CatalogItemDef> inner =
                    userData && userData->Catalog ? userData->Catalog->FindById(item->ItemId()) : nullptr;
                // Going back through the type switch lets an inner item be a bundle itself. An id
                // missing from the player's catalog adds nothing.
                if (inner) AddReward(*inner, openBundles);
            } else if (const auto* const currency = dynamic_cast<const BundleCurrencyEntry*>(content.get())) {
                const std::shared_ptr<CatalogItemDefinition> row =
                    MasterDataStore::Instance().CatalogItems.TryGet(currency->CurrencyCode());
                if (!row) {
                    DebugLog::LogWarning(std::string(kNotInCatalog), std::string("currency"),
                                         currency->CurrencyCode());
                    // Only this currency is dropped; the rest of the bundle is still added.
                    continue;
                }
                Append(std::make_shared<IconAmountEntry>(currency->CurrencyCode(), row->IconName, currency->Amount));
            }
        }
    }
    // Closing the bundle lets the same one appear again beside it: a parent listing C twice shows
    // C's contents twice.
    openBundles.erase(bundle.get_ItemId());
}

std::shared_ptr<IconAmountEntry> RewardPreviewView::MakeEntry(const CatalogItemDef& definition, std::int32_t amount) {
    const std::shared_ptr<CatalogItemDefinition> row =
        MasterDataStore::Instance().CatalogItems.TryGet(definition.get_ItemId());
    if (!row) {
        DebugLog::LogWarning(std::string(kNotInCatalog), ItemTypeName(definition.get_ItemType()),
                             definition.get_ItemId());
        return nullptr;
    }
    return std::make_shared<IconAmountEntry>(definition.get_ItemId(), row->IconName, amount);
}

void RewardPreviewView::Append(std::shared_ptr<IconAmountEntry> entry) {
    // MakeEntry returns null for an item without a master catalog row; dropping it here keeps
    // entries_ free of nulls.
    if (entry) entries_.push_back(std::move(entry));
}
