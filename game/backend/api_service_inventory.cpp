// The API service's inventory endpoints: chests opened with a key bought on the spot, store offers
// bought with or without a refresh, items bought again, containers unlocked and quantity purchases.
// Each that grants items ends with the inventory and the wallet read again before its caller hears.
#include <exception>
#include <stdexcept>
#include <utility>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/data/inventory_index.h"
#include "game/data/inventory_item.h"
#include "game/data/granted_item_entry.h"
#include "game/backend/playfab/i_inventory_service.h"
#include "game/backend/playfab/i_store_service.h"
#include "game/backend/services/chest_key_reply.h"
#include "game/backend/services/inventory_call_records.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "platform/backend/record_json.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::backend::RecordJson;
using Rewards = std::vector<RewardRecord>;

// The item's catalog id, or the reason it has none for the error callback.
bool CatalogIdOf(const std::shared_ptr<InventoryItem>& item, std::string& itemId,
                 const ApiService::ErrorCallback& onError) {
    if (!item || !item->Definition) {
        if (onError) onError(item ? InventoryItem::kNoDefinition + item->InstanceId : ApiService::kNoItem);
        return false;
    }
    itemId = item->get_ItemId();
    return true;
}

}  // namespace

// Returns the first offer with this item id, so later duplicates are ignored, and offers without a
// definition are skipped. The pointer leads into the store list and must not be kept beyond the
// current step, since the list can be replaced. Null means no list or no match.
const StoreItem* ApiService::FindOffer(const std::string& itemId) const {
    if (!UserData || !UserData->StoreItems) return nullptr;
    for (const StoreItem& offer : *UserData->StoreItems)
        if (offer.get_Definition() && offer.get_Definition()->get_ItemId() == itemId) return &offer;
    return nullptr;
}

// Opens a chest in three chained steps: ask the server which key fits, buy that key, then open the
// chest with it. A failure in one step goes to onError and the following steps are not started.
void ApiService::UseInventoryItem(const std::shared_ptr<InventoryItem>& item, DoneCallback onDone,
                                  ErrorCallback onError) {
    if (useInventoryItem_) {
        useInventoryItem_(item, std::move(onDone), std::move(onError));
        return;
    }
    // The ids are copied into the callbacks as strings, so the later steps do not depend on the
    // item object.
    std::string chestItemId;
    if (!CatalogIdOf(item, chestItemId, onError)) return;
    Call(kChestKeyFunction, RecordJson::Write(ChestKeyQuery{item->InstanceId}),
         WhileAlive(*this,
                    [this, chestId = item->InstanceId, chestItemId, onDone, onError](const Json& result) {
                        RequireObject(result, kChestKeyFunction);
                        const auto reply = RecordJson::Read<ChestKeyReply>(result);
                        // The server can refuse inside a reply that arrived normally, so this is
                        // checked in addition to the call's own error path.
                        if (reply.error) {
                            if (onError) onError(*reply.error);
                            return;
                        }
                        // A key no offer sells cannot be bought: nothing is spent.
                        const StoreItem* offer = FindOffer(reply.keyItemId);
                        if (!offer) {
                            if (onError) onError(kNoKeyOffer);
                            return;
                        }
                        // No refresh is asked for between buying and opening; the one at the end
                        // of OpenChestWithKey covers both the spent currency and the chest's
                        // contents.
                        PurchaseOffer(
                            *offer, kKeyCurrencyCode, kChestSource, false,
                            WhileAlive(*this,
                                       [this, chestId, chestItemId, onDone, onError](const Rewards& keys) {
                                           // A purchase can succeed and still yield no item after
                                           // processing. The check also has to come before
                                           // front(), which is undefined on an empty list.
                                           if (keys.empty()) {
                                               if (onError) onError(kNoKeyBought);
                                               return;
                                           }
                                           // One key opens one chest, so the first instance is
                                           // used even if the purchase returned several.
                                           OpenChestWithKey(chestId, keys.front().ItemInstanceId, chestItemId,
                                                            onDone, onError);
                                       }),
                            onError, kPurchaseContext);
                    }),
         onError, ServerErrorPolicy());
}

// Works from ids alone and does not consult the replacement handler, which belongs to the overload
// taking items. The granted items go through the server's processing step before the inventory and
// the wallet are read.
void ApiService::OpenChestWithKey(const std::string& chestInstanceId, const std::string& keyInstanceId,
                                  const std::string& chestItemId, DoneCallback onDone,
                                  ErrorCallback onError) {
    Call(kOpenChestFunction, RecordJson::Write(ChestOpenRecord{chestInstanceId, keyInstanceId}),
         WhileAlive(*this,
                    [this, chestItemId, onDone, onError](const Json& result) {
                        // Reads the raw reply without RequireObject, because this endpoint's
                        // answer may be a list or a string holding one.
                        const Rewards granted = ParseGrantedList(result);
                        ProcessGrantedItems(
                            granted,
                            WhileAlive(*this,
                                       [this, chestItemId, onDone, onError](const std::any& processed) {
                                           // The chest's item id goes along as the summary's
                                           // context, so listeners can tell what the rewards came
                                           // from.
                                           RefreshInventoryThenWallet(
                                               processed, kChestSource,
                                               [onDone] {
                                                   // The caller is told first and the three refresh
                                                   // events follow. By then the new inventory is
                                                   // already in place.
                                                   if (onDone) onDone();
                                                   MessageHub::Broadcast<>(RefreshEventA);
                                                   MessageHub::Broadcast<>(RefreshEventB);
                                                   MessageHub::Broadcast<>(RefreshEventC);
                                               },
                                               onError, chestItemId);
                                       }),
                            onError, kChestKeyContext);
                    }),
         onError, ServerErrorPolicy());
}

void ApiService::OpenChestWithKey(const std::shared_ptr<InventoryItem>& chest,
                                  const std::shared_ptr<InventoryItem>& key, DoneCallback onDone,
                                  ErrorCallback onError) {
    if (openChestWithKey_) {
        openChestWithKey_(chest, key, std::move(onDone), std::move(onError));
        return;
    }
    // The chest needs a definition because its item id is passed on as context. For the key just
    // the instance id is used, so being non-null is enough.
    std::string chestItemId;
    if (!CatalogIdOf(chest, chestItemId, onError)) return;
    if (!key) {
        if (onError) onError(kNoItem);
        return;
    }
    OpenChestWithKey(chest->InstanceId, key->InstanceId, chestItemId, std::move(onDone), std::move(onError));
}

// Buys one offer, has the granted items processed by the server and then, if asked, reads the
// inventory and the wallet again. onSuccess gets the processed list in both cases.
void ApiService::PurchaseOffer(const StoreItem& offer, const std::string& currencyCode, std::int32_t source,
                               bool refresh, GrantedListCallback onSuccess, ErrorCallback onError,
                               const std::string& context, const std::optional<std::string>& storeId) {
    // Checked up front because the spending report at the end dereferences the definition without
    // asking again.
    if (!offer.get_Definition()) {
        if (onError) onError(kNoProductPrices);
        return;
    }
    Required(StoreApi, "store service")
        .PurchaseItem(
            offer, currencyCode,
            WhileAlive(*this,
                       [this, offer, currencyCode, source, refresh, onSuccess, onError,
                        context](const std::vector<GrantedItemEntry>& entries) {
                           Rewards records;
                           // Converting the entries can throw, and the exception is turned into an
                           // onError call here. The processing step is then not started.
                           try {
                               records = GrantedItemEntry::ToRewardRecords(entries);
                           } catch (const std::exception& e) {
                               if (onError) onError(e.what());
                               return;
                           }
                           ProcessGrantedItems(
                               records,
                               WhileAlive(*this,
                                          [this, offer, currencyCode, source, refresh, onSuccess, onError,
                                           context](const std::any& value) {
                                              const Rewards processed = GrantedListOf(value);
                                              // Without a refresh the caller gets the list at once
                                              // and takes over from there, including any later
                                              // reading of the inventory. The currency report
                                              // below belongs to the refresh path alone.
                                              if (!refresh) {
                                                  if (onSuccess) onSuccess(processed);
                                                  return;
                                              }
                                              RefreshInventoryThenWallet(
                                                  value, source,
                                                  [offer, currencyCode, processed, onSuccess, context] {
                                                      // Runs after both reads succeeded. The price is
                                                      // looked up in the captured offer under the currency
                                                      // that was paid with, so a purchase at 50 is
                                                      // reported as 50 even if the store list has changed
                                                      // meanwhile.
                                                      if (onSuccess) onSuccess(processed);
                                                      const CatalogItemDef& definition =
                                                          *offer.get_Definition();
                                                      AnalyticsReports::ReportCurrencySpent(
                                                          definition.get_ItemId(),
                                                          definition.get_DisplayName(), currencyCode,
                                                          offer.get_Prices().GetPrice(currencyCode), context);
                                                  },
                                                  onError);
                                          }),
                               onError, context);
                       }),
            ErrorWhileAlive(onError), ServerErrorPolicy(), storeId);
}

// Buys another of an item the player already has, by looking up the offer with the same item id.
// It does its own refresh instead of using RefreshInventoryThenWallet, so no rewards summary is
// broadcast.
void ApiService::PurchaseOfferForItem(const std::shared_ptr<InventoryItem>& item, DoneCallback onSuccess,
                                      ErrorCallback onError) {
    std::string itemId;
    if (!CatalogIdOf(item, itemId, onError)) return;
    const StoreItem* offer = FindOffer(itemId);
    if (!offer) {
        if (onError) onError(kNoItemOffer);
        return;
    }
    // The refresh is switched off because the callback below does its own, with the events placed
    // between the two reads.
    PurchaseOffer(*offer, kKeyCurrencyCode, kChestSource, false,
                  WhileAlive(*this,
                             [this, onSuccess, onError](const Rewards& granted) {
                                 // Nothing bought means nothing to show: the caller hears nothing further.
                                 if (granted.empty()) {
                                     DebugLog::LogError(kNothingRebought);
                                     return;
                                 }
                                 // The inventory is applied and announced before the wallet is
                                 // read, so listeners to these two events see the new items next
                                 // to the old balance. If the wallet read fails, the new inventory
                                 // stays and onError is called.
                                 RefreshInventory(WhileAlive(*this,
                                                             [this, onSuccess, onError] {
                                                                 MessageHub::Broadcast<>(RefreshEventA);
                                                                 MessageHub::Broadcast<>(RefreshEventB);
                                                                 // The wallet read is the last step, and its result
                                                                 // decides which of the caller's callbacks runs.
                                                                 Required(MainData, "main data service")
                                                                     .RefreshWallet(onSuccess, onError);
                                                             }),
                                                  onError);
                             }),
                  onError, kPurchaseContext);
}

// Follows the same path as opening a chest, but the inventory service unlocks the container by its
// instance id and returns the granted items directly, so there is no key to buy and no reply to
// parse.
void ApiService::UnlockContainer(const std::shared_ptr<InventoryItem>& item, DoneCallback onSuccess,
                                 ErrorCallback onError) {
    std::string itemId;
    if (!CatalogIdOf(item, itemId, onError)) return;
    Required(InventoryApi, "inventory service")
        .UnlockContainer(
            item->InstanceId,
            WhileAlive(*this,
                       [this, itemId, onSuccess, onError](const Rewards& granted) {
                           ProcessGrantedItems(
                               granted,
                               WhileAlive(*this,
                                          [this, itemId, onSuccess, onError](const std::any& processed) {
                                              RefreshInventoryThenWallet(
                                                  processed, kChestSource,
                                                  [onSuccess] {
                                                      MessageHub::Broadcast<>(RefreshEventB);
                                                      if (onSuccess) onSuccess();
                                                  },
                                                  onError, itemId);
                                          }),
                               onError, kContainerContext);
                       }),
            ErrorWhileAlive(onError), ServerErrorPolicy());
}

// Reads the inventory alone and applies it as soon as it arrives, without waiting for a wallet.
// Use it where the wallet is unchanged or is read separately afterwards.
void ApiService::RefreshInventory(DoneCallback onDone, ErrorCallback onError) {
    Required(InventoryApi, "inventory service")
        .GetOwnInventory(WhileAlive(*this,
                                    [this, onDone, onError](InventoryIndex& index) {
                                        // A copy, as the refresh keeps: the service refills its own index on
                                        // its next read.
                                        try {
                                            ApplyInventory(std::make_shared<InventoryIndex>(index.All()));
                                        } catch (const std::exception& e) {
                                            if (onError) onError(e.what());
                                            return;
                                        }
                                        // This stands outside the try block so that an exception
                                        // thrown by the caller's own callback is not reported as a
                                        // failed inventory update.
                                        if (onDone) onDone();
                                    }),
                         ErrorWhileAlive(onError), ServerErrorPolicy());
}

void ApiService::ConsumeItem(const std::shared_ptr<InventoryItem>& item, DoneCallback onDone,
                             ErrorCallback onError) {
    // A missing service is reported like any other failure here, through onError. When the item is
    // missing too, the item's message wins.
    if (!item || !InventoryApi) {
        if (onError) onError(!item ? kNoItem : kNoHandler);
        return;
    }
    // The id in the answer is not used: the new count comes from reading the inventory again, and
    // onDone waits for that read.
    InventoryApi->ConsumeOne(
        item->InstanceId,
        WhileAlive(*this, [this, onDone, onError](const std::string&) { RefreshInventory(onDone, onError); }),
        ErrorWhileAlive(onError), ServerErrorPolicy());
}

// Buys several of one item in a single server call. It bypasses the store service and
// PurchaseOffer, so the granted items come straight from the reply and do not pass through
// ProcessGrantedItems.
void ApiService::PurchaseItemQuantity(const StoreItem& offer, std::int32_t amount,
                                      const std::string& currencyCode, GrantedListCallback onSuccess,
                                      ErrorCallback onError) {
    if (!offer.get_Definition()) {
        if (onError) onError(kNoProductPrices);
        return;
    }
    // The amount and the listed price are sent side by side and are not multiplied: three items at
    // a price of 50 go out as 3 and 50, not 150. The fields are positional, so their order must
    // match the record's.
    const QuantityPurchaseRecord record{offer.get_Definition()->get_ItemId(), amount,
                                        offer.get_Prices().GetPrice(currencyCode), currencyCode};
    Call(kQuantityPurchaseFunction, RecordJson::Write(record),
         WhileAlive(*this,
                    [this, offer, amount, onSuccess, onError](const Json& result) {
                        const Rewards granted = ParseGrantedList(result);
                        // The granted list is passed twice, once as the value for the refresh and
                        // its summary, and once captured for onSuccess, because the refresh
                        // callback takes no arguments.
                        RefreshInventoryThenWallet(
                            std::any(granted), kQuantitySource,
                            [offer, amount, granted, onSuccess] {
                                // The caller and the spending report both wait for the refresh. If
                                // either read fails, onError runs instead and no spending is
                                // reported from here.
                                if (onSuccess) onSuccess(granted);
                                AnalyticsReports::ReportStoreSpendQuantity(offer, amount, kPurchaseContext);
                            },
                            onError);
                    }),
         onError, ServerErrorPolicy());
}
