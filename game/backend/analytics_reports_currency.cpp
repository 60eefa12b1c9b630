// The currency, item and wallet reports of AnalyticsReports.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/analytics/chest_added_event.h"
#include "game/backend/analytics/chest_item_event.h"
#include "game/backend/analytics/currency_gained_event1.h"
#include "game/backend/analytics/currency_gained_event2.h"
#include "game/backend/analytics/currency_gained_event3.h"
#include "game/backend/analytics/currency_spent_event1.h"
#include "game/backend/analytics/currency_spent_event2.h"
#include "game/backend/analytics/currency_spent_event3.h"
#include "game/backend/analytics/item_count_event_a.h"
#include "game/backend/analytics/item_count_event_b.h"
#include "game/backend/analytics/special_currency_gained_event.h"
#include "game/backend/analytics/special_currency_spent_event.h"
#include "game/backend/analytics/wallet_snapshot_event.h"
#include "game/backend/analytics/wallet_snapshot_event_b.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/api_service.h"
#include "game/data/counted_items.h"
#include "game/data/inventory_index.h"
#include "game/data/inventory_item.h"
#include "game/data/bundle_entry.h"
#include "game/data/bundle_item_def.h"
#include "game/data/currency_item_def.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/data/saturating_int.h"
#include "game/backend/playfab/store_item.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/stackable_item.h"
#include "game/data/reward_record.h"
#include "game/data/item_model.h"
#include "game/data/wallet.h"
#include "game/framework/service_locator.h"

namespace {

// Fetches the wallet anew on each call and turns a missing service or wallet into an exception, so
// report bodies can use the reference without null checks. The reference is borrowed from the data
// service; use it within the report and don't store it.
const Wallet& TheWallet() {
    const MainDataService* const data = ServiceLocator::Find<MainDataService>();
    if (!data || !data->get_Wallet()) throw std::runtime_error(AnalyticsReports::kNoWallet);
    return *data->get_Wallet();
}

// Same contract as TheWallet for the user data: a missing service or store throws, and the
// returned reference is borrowed from ApiService.
UserDataStore& TheUserData() {
    ApiService* const api = ServiceLocator::Find<ApiService>();
    if (!api || !api->get_UserData()) throw std::runtime_error(AnalyticsReports::kNoUserData);
    return *api->get_UserData();
}

// The lookup result decides, so an unknown code gives 0 instead of an exception.
std::int32_t BalanceOf(const Wallet& wallet, const std::string& code) {
    std::int32_t balance = 0;
    return wallet.get_Balances().TryGetValue(code, balance) ? balance : 0;
}

// A code the wallet has not heard of yet counts as 0, not as a failed report.
std::int32_t SpecialTotal(const Wallet& wallet) {
    std::int32_t total = 0;
    for (const char* code : AnalyticsReports::kSpecialCodes) total += BalanceOf(wallet, code);
    return total;
}

// Each listed code is compared with a std::string, so the match is on the text, case included, and
// not on pointer identity.
bool IsSpecial(const std::string& code) {
    const auto& codes = AnalyticsReports::kSpecialCodes;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Common last step for the gain, spend, chest and item events. The event arrives by value with its
// context already set; this fills the shared fields and tracks it. Event can be any class that has
// these five fields. The amount stays 64-bit until it is narrowed here, so callers can multiply or
// sum without wrapping first.
template <class Event>
void TrackFlow(AnalyticsTracker& tracker, Event event, std::int32_t balance, const std::string& itemId,
               const std::string& itemName, std::int32_t quantity, std::int64_t amount) {
    event.Balance = balance;
    event.ItemId = itemId;
    event.ItemName = itemName;
    event.Quantity = quantity;
    event.Amount = SaturateToInt32(amount);
    AnalyticsTracker::TrackEvent(tracker, event);
}

// Context in the field the class keeps it in.
template <class Event>
Event WithContext3(const std::string& context) {
    Event event;
    event.Context3 = context;
    return event;
}
// Twin of WithContext3 for classes that keep the text in Context. The choice follows the event
// class, not the direction of the flow: CurrencyGainedEvent1 takes Context3 while
// CurrencyGainedEvent2 and 3 take Context. A class without the named field fails to compile here.
template <class Event>
Event WithContext(const std::string& context) {
    Event event;
    event.Context = context;
    return event;
}

// Two kinds of absence are kept apart: no catalog at all throws and ends the whole report, while
// an id the catalog does not resolve comes back as null for the caller to skip. The pointer does
// not own the definition, so something else must keep it alive while it is used.
const CatalogItemDef* Definition(const UserDataStore& userData, const std::string& itemId) {
    if (!userData.Catalog) throw std::runtime_error("the catalog is missing");
    return userData.Catalog->FindById(itemId).get();
}

// Both the declared item type and the actual class must agree; if either says otherwise the result
// is null and the definition is treated as not a bundle.
const BundleItemDef* AsBundle(const CatalogItemDef& definition) {
    return definition.get_ItemType() == ItemType::Bundle ? dynamic_cast<const BundleItemDef*>(&definition)
                                                         : nullptr;
}

// The bundle's currency entries, in list order.
std::vector<const BundleCurrencyEntry*> CurrencyEntries(const BundleItemDef& bundle) {
    std::vector<const BundleCurrencyEntry*> entries;
    // A bundle without a contents list behaves like an empty one, so callers loop zero times and
    // need no check of their own.
    if (!bundle.Contents) return entries;
    // The cast filters the list: entries of other classes are dropped, and so are null entries,
    // because casting a null pointer gives null. The kept pointers still belong to the bundle.
    for (const auto& entry : *bundle.Contents)
        if (const auto* currency = dynamic_cast<const BundleCurrencyEntry*>(entry.get()))
            entries.push_back(currency);
    return entries;
}

// Sends one gain per currency entry, each under the bundle's own id and name. A bundle holding 100
// of one currency and 50 of another gives two reports. Other kinds of content, including anything
// nested, are not reported.
void ReportBundleGained(const BundleItemDef& bundle, const std::string& context) {
    for (const BundleCurrencyEntry* entry : CurrencyEntries(bundle))
        AnalyticsReports::ReportCurrencyGained(bundle.get_ItemId(), bundle.get_DisplayName(),
                                               entry->CurrencyCode(), entry->Amount, context);
}

// Codes in the order they were first added.
void AddExtra(std::vector<std::pair<std::string, std::int64_t>>& extras, const std::string& code,
              std::int64_t extra) {
    // The linear search over a vector keeps first-added order, which a std::map would lose. Adding
    // 50 of A, 20 of B and then 30 of A leaves A with 80 followed by B with 20.
    const auto found =
        std::find_if(extras.begin(), extras.end(), [&](const auto& e) { return e.first == code; });
    if (found == extras.end()) {
        extras.emplace_back(code, extra);
    } else {
        found->second += extra;
    }
}

// Fills the fields the two snapshot events have in common, so both describe the wallet in the same
// way. Either accessor may throw, in which case no event is built.
template <class Event>
Event Snapshot() {
    const Wallet& wallet = TheWallet();
    const UserDataStore& userData = TheUserData();
    Event event;
    event.Balance2 = BalanceOf(wallet, Wallet::kCode2);
    event.Balance1 = BalanceOf(wallet, Wallet::kCode1);
    event.Balance3 = BalanceOf(wallet, Wallet::kCode3);
    event.SpecialTotal = SpecialTotal(wallet);
    // Holding the shared pointer keeps the index alive while it is read. It may be null, and the
    // count is then 0. The figure is the number of items, not their uses; ReportItemCount sums the
    // uses instead.
    const std::shared_ptr<InventoryIndex> inventory = userData.Inventory.get_Value();
    // The counted kind is the first counted item class.
    event.CountedItems =
        inventory ? static_cast<std::int32_t>(inventory->GetItemsOfType<CountedItemA>().size()) : 0;
    event.ChestCount = static_cast<std::int32_t>(userData.Chests.get_Count());
    return event;
}

}  // namespace

// Picks the event class from the currency code. A code that is none of the three wallet codes and
// not special sends no event. The lambda captures the arguments by reference, so it must run
// before this method returns.
void AnalyticsReports::ReportCurrencyGained(const std::string& itemId, const std::string& itemName,
                                            const std::string& currency, std::int64_t amount,
                                            const std::string& context) {
    Send(kCurrencyGainEvent, [&](AnalyticsTracker& tracker) {
        const Wallet& wallet = TheWallet();
        // This is the wallet as it stands when the report runs. For the three wallet codes the
        // amount is not added to it, so whether the caller reports before or after changing the
        // wallet shows in the event.
        const std::int32_t balance = BalanceOf(wallet, currency);
        if (currency == Wallet::kCode1) {
            TrackFlow(tracker, WithContext3<CurrencyGainedEvent1>(context), balance, itemId, itemName, 1,
                      amount);
        } else if (currency == Wallet::kCode2) {
            TrackFlow(tracker, WithContext<CurrencyGainedEvent2>(context), balance, itemId, itemName, 1,
                      amount);
        } else if (currency == Wallet::kCode3) {
            TrackFlow(tracker, WithContext<CurrencyGainedEvent3>(context), balance, itemId, itemName, 1,
                      amount);
        } else if (IsSpecial(currency)) {
            // Built by hand because this class keeps its text in Context2, which neither helper
            // sets.
            SpecialCurrencyGainedEvent event;
            event.Context2 = context;
            TrackFlow(tracker, event, SaturateToInt32(amount + SpecialTotal(wallet)), itemId, itemName, 1,
                      amount);
        }
    });
}

// The empty-context filter lives here because ReportCurrencyGained itself accepts an empty context
// and would still report.
void AnalyticsReports::ReportCurrencyGainedIfContext(const std::string& itemId, const std::string& itemName,
                                                     const std::string& currency, std::int64_t amount,
                                                     const std::string& context) {
    if (!context.empty()) ReportCurrencyGained(itemId, itemName, currency, amount, context);
}

// Goes by the definition's class alone: a currency item gives one gain, a bundle one per currency
// entry, anything else none. An empty context suppresses the report.
void AnalyticsReports::ReportItemGrant(const CatalogItemDef& definition, const std::string& context) {
    if (context.empty()) return;
    if (const auto* currency = dynamic_cast<const CurrencyItemDef*>(&definition)) {
        ReportCurrencyGained(currency->get_ItemId(), currency->get_DisplayName(), currency->CurrencyCode,
                             currency->Amount, context);
    } else if (const BundleItemDef* bundle = AsBundle(definition)) {
        ReportBundleGained(*bundle, context);
    }
}

void AnalyticsReports::ReportGrantedRewards(const std::vector<RewardRecord>& records,
                                            const std::string& context) {
    if (context.empty() || records.empty()) return;
    // The tracker parameter is unnamed because nothing is tracked directly here; the nested
    // ReportCurrencyGained calls each go through Send themselves.
    Send("granted_rewards", [&](AnalyticsTracker&) {
        const UserDataStore& userData = TheUserData();
        for (const RewardRecord& record : records) {
            const CatalogItemDef* const definition = Definition(userData, record.get_ItemKey());
            // An unresolved item key skips just this record, so the remaining rewards are still
            // reported.
            if (!definition) continue;
            const auto* currency = dynamic_cast<const CurrencyItemDef*>(definition);
            // Unlike ReportItemGrant, the record's kind must also say currency pack. A currency
            // definition under another kind falls through to the bundle test.
            if (record.get_Kind() == ItemType::CurrencyPack && currency) {
                ReportCurrencyGained(currency->get_ItemId(), currency->get_DisplayName(),
                                     currency->CurrencyCode, currency->Amount, context);
            } else if (const BundleItemDef* bundle = AsBundle(*definition)) {
                ReportBundleGained(*bundle, context);
            }
        }
    });
}

// Reports each reward at its catalog amount, then whatever the granted map shows above that amount
// as separate gains under the extra item id and context.
void AnalyticsReports::ReportGrantedRewardsWithExtra(const std::vector<RewardRecord>& records,
                                                     const std::map<std::string, std::int32_t>& granted,
                                                     const std::string& context) {
    if (context.empty() || records.empty()) return;
    Send("granted_rewards_with_extra", [&](AnalyticsTracker&) {
        const UserDataStore& userData = TheUserData();
        std::vector<std::pair<std::string, std::int64_t>> extras;
        for (const RewardRecord& record : records) {
            const CatalogItemDef* const definition = Definition(userData, record.get_ItemKey());
            if (!definition) continue;
            ReportItemGrant(*definition, context);
            if (const auto* currency = dynamic_cast<const CurrencyItemDef*>(definition)) {
                const auto amount = granted.find(currency->CurrencyCode);
                if (amount == granted.end()) continue;
                // Widened to 64 bits before subtracting. With 150 granted and a catalog amount of
                // 100, the normal gain reports 100 and 50 is kept as extra; with 100 or less
                // granted nothing is added.
                const std::int64_t extra = std::int64_t{amount->second} - currency->Amount;
                if (extra >= 1) AddExtra(extras, currency->CurrencyCode, extra);
            } else if (const BundleItemDef* bundle = AsBundle(*definition)) {
                for (const BundleCurrencyEntry* entry : CurrencyEntries(*bundle)) {
                    const auto amount = granted.find(entry->CurrencyCode());
                    if (amount == granted.end()) continue;
                    const std::int64_t extra = std::int64_t{amount->second} - entry->Amount;
                    if (extra > 0) AddExtra(extras, entry->CurrencyCode(), extra);
                }
            }
        }
        // Runs after the loop so that each code gets a single extra report, following all the
        // normal gains.
        for (const auto& [code, extra] : extras)
            ReportCurrencyGained(kExtraItemId, kExtraItemName, code, extra, kExtraContext);
    });
}

// The amount is the total spent, not a unit price; quantity is passed through to the event and
// never multiplied here. Codes are matched as in ReportCurrencyGained, and an unmatched code sends
// nothing.
void AnalyticsReports::ReportCurrencySpentCore(const std::string& itemId, const std::string& itemName,
                                               const std::string& currency, std::int64_t amount,
                                               const std::string& context, std::int32_t quantity) {
    Send("currency_spent", [&](AnalyticsTracker& tracker) {
        const Wallet& wallet = TheWallet();
        const std::int32_t balance = BalanceOf(wallet, currency);
        if (currency == Wallet::kCode1) {
            TrackFlow(tracker, WithContext3<CurrencySpentEvent1>(context), balance, itemId, itemName,
                      quantity, amount);
        } else if (currency == Wallet::kCode2) {
            TrackFlow(tracker, WithContext3<CurrencySpentEvent2>(context), balance, itemId, itemName,
                      quantity, amount);
        } else if (currency == Wallet::kCode3) {
            TrackFlow(tracker, WithContext3<CurrencySpentEvent3>(context), balance, itemId, itemName,
                      quantity, amount);
        } else if (IsSpecial(currency)) {
            // Context4 is set by hand, since neither helper writes that field.
            SpecialCurrencySpentEvent event;
            event.Context4 = context;
            TrackFlow(tracker, event, SaturateToInt32(amount + balance), itemId, itemName, quantity, amount);
        }
    });
}

void AnalyticsReports::ReportCurrencySpent(const std::string& itemId, const std::string& itemName,
                                           const std::string& currency, std::int64_t amount,
                                           const std::string& context) {
    ReportCurrencySpentCore(itemId, itemName, currency, amount, context, 1);
}

void AnalyticsReports::ReportStoreSpendQuantity(const StoreItem& item, std::int32_t quantity,
                                                const std::string& context) {
    Send("store_spend", [&](AnalyticsTracker&) {
        const CatalogItemDef* const definition = item.get_Definition().get();
        // Id and name come from the definition, so without one there is nothing to report under
        // and the whole report stops, rather than skipping as the reward loops do.
        if (!definition) throw std::runtime_error("the store item has no definition");
        for (const std::string& code : item.get_Prices().get_CurrencyCodes()) {
            const std::int32_t price = item.get_Prices().GetPrice(code);
            // Currencies with a zero or negative price produce no spend event.
            if (price <= 0) continue;
            // Three units at 40 are reported as amount 120 with quantity 3. Quantity is widened
            // before multiplying, because 100,000 units at 50,000 would already exceed 32 bits.
            ReportCurrencySpentCore(definition->get_ItemId(), definition->get_DisplayName(), code,
                                    std::int64_t{quantity} * price, context, quantity);
        }
    });
}

void AnalyticsReports::ReportStoreSpend(const StoreItem& item, const std::string& context) {
    ReportStoreSpendQuantity(item, 1, context);
}

void AnalyticsReports::ReportWalletSnapshot(const std::string& settingsText) {
    Send(WalletSnapshotEvent::kEventName, [&](AnalyticsTracker& tracker) {
        // The shared fields come from Snapshot; the settings text is the one addition and is
        // passed on unparsed.
        WalletSnapshotEvent event = Snapshot<WalletSnapshotEvent>();
        event.SettingsText = settingsText;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportWalletSnapshotB() {
    Send(WalletSnapshotEventB::kEventName, [&](AnalyticsTracker& tracker) {
        WalletSnapshotEventB event = Snapshot<WalletSnapshotEventB>();
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

// -- Chest and item reports. --

namespace {

// Items that are not stackable count as 0 uses, so they add nothing to a sum.
std::int32_t UsesOf(const InventoryItem& item) {
    const auto* stack = dynamic_cast<const StackableItem*>(&item);
    return stack ? stack->RemainingUses : 0;
}

// Accepts any range of pointer-like items and skips null ones. Uses of 4 and 2 plus a null entry
// give 6. The sum runs in 64 bits and is narrowed once at the end.
template <class Items>
std::int32_t SumOfUses(const Items& items) {
    std::int64_t sum = 0;
    for (const auto& item : items)
        if (item) sum += UsesOf(*item);
    return SaturateToInt32(sum);
}

const InventoryItem& ItemOf(const ItemModel& model) {
    if (!model.get_Data()) throw std::runtime_error("the item model has no item");
    return *model.get_Data();
}

// Shared body of the two chest reports, which differ in event class and context text. The model
// supplies id and name, while the counts come from the user data.
template <class Event>
void TrackChest(AnalyticsTracker& tracker, const ItemModel& model, const char* context) {
    const UserDataStore& userData = TheUserData();
    const InventoryItem& item = ItemOf(model);
    const std::int32_t chests = static_cast<std::int32_t>(userData.Chests.get_Count());
    std::int64_t slots = 0;
    if (const std::shared_ptr<InventoryIndex> inventory = userData.Inventory.get_Value()) {
        // Only the first item with the slot id is looked at, and its uses less one give the slot
        // figure: 5 uses make 4. With no inventory or no such item the figure stays 0.
        const auto slotItems = inventory->GetItemsById<InventoryItem>(AnalyticsReports::kSlotItemId);
        if (!slotItems.empty() && slotItems.front()) slots = std::int64_t{UsesOf(*slotItems.front())} - 1;
    }
    Event event;
    event.Context = context;
    // The larger of the two minus the smaller, so the order doesn't matter: 4 slots with 1 chest
    // and 4 slots with 7 chests both give 3.
    event.FreeSlots = SaturateToInt32(slots > chests ? slots - chests : chests - slots);
    // The chest count travels in the Balance field; quantity and amount are fixed at 1 because
    // each call concerns one item.
    TrackFlow(tracker, event, chests, item.get_ItemId(), item.get_DisplayName(), 1, 1);
}

}  // namespace

void AnalyticsReports::ReportChestAdded(const ItemModel& model) {
    Send(ChestAddedEvent::kEventName,
         [&](AnalyticsTracker& tracker) { TrackChest<ChestAddedEvent>(tracker, model, kChestAddedContext); });
}

void AnalyticsReports::ReportUnitItem(const ItemModel& model) {
    Send(ChestItemEvent::kEventName,
         [&](AnalyticsTracker& tracker) { TrackChest<ChestItemEvent>(tracker, model, kChestItemContext); });
}

// The list must still contain the used item, since its display name is read from there; the item
// id comes from the record instead.
void AnalyticsReports::ReportItemsUsed(const std::vector<std::shared_ptr<InventoryItem>>& items,
                                       const RewardRecord& record) {
    Send(ItemCountEventA::kEventName, [&](AnalyticsTracker& tracker) {
        // The null test comes first so empty entries in the list are passed over before InstanceId
        // is read.
        const auto used = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return item && item->InstanceId == record.get_Id();
        });
        // Also covers an empty list. Without it the end iterator would be dereferenced for the
        // display name below.
        if (used == items.end()) throw std::runtime_error(kNoUsedItem);
        // Balance is the sum of uses over the whole list passed in, not just those of the matched
        // item.
        TrackFlow(tracker, WithContext<ItemCountEventA>(kItemsUsedContext), SumOfUses(items),
                  record.get_ItemKey(), (*used)->get_DisplayName(), 1, 1);
    });
}

// The item passed in supplies only id and name. The balance is the sum of uses over all
// CountedItemA items in the inventory, whichever item is given, and 0 when there is no inventory.
void AnalyticsReports::ReportItemCount(const InventoryItem& item) {
    Send(ItemCountEventB::kEventName, [&](AnalyticsTracker& tracker) {
        const std::shared_ptr<InventoryIndex> inventory = TheUserData().Inventory.get_Value();
        const std::int32_t uses = inventory ? SumOfUses(inventory->GetItemsOfType<CountedItemA>()) : 0;
        TrackFlow(tracker, WithContext<ItemCountEventB>(kChestItemContext), uses, item.get_ItemId(),
                  item.get_DisplayName(), 1, 1);
    });
}
