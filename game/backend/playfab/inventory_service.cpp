/*
 * Keeps the inventories of the player and of other owners in step with the server. Each fetch ends
 * in ApplyItems, which builds an owner's index the first time and patches it afterwards; updates
 * pushed through the relay patch existing indexes only. Spending uses changes the item and its
 * index from the reply, while ConsumeOne and UnlockContainer leave the indexes alone. Setup must
 * run first, since it supplies the factory, the transport and the player's id. Handlers that touch
 * the service are wrapped in WhileAlive, so a late reply cannot reach a destroyed service.
 */
#include "game/backend/playfab/inventory_service.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "game/data/granted_item_entry.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/backend_call_names.h"
#include "game/data/bounded_json.h"
#include "game/backend/transport/service_call.h"
#include "game/framework/debug_log.h"
#include "game/backend/playfab/inventory_update_relay.h"
#include "game/framework/life_guard.h"
#include "platform/backend/record_json.h"
#include "platform/backend/title_contract.h"

namespace backend = platform::backend;
namespace inventory = backend::title_contract::inventory;
namespace consume = backend::title_contract::consume;
using Items = std::vector<backend::ItemInstance>;

// Starts from an empty state: indexes of an earlier setup are dropped, and index pointers taken
// from Find must not be kept across this call. The player's id is copied here, so a change of
// account needs another Setup.
void InventoryService::Setup(std::shared_ptr<const InventoryItemFactory> factory,
                             const IAccountService& account, ICloudScriptTransport& transport,
                             InventoryUpdateRelay* updateSource) {
    factory_ = std::move(factory);
    transport_ = &transport;
    inventories_.clear();
    ownPlayerId_ = account.PlayFabId();
    if (updateSource) {
        // The relay lives for the run; the guard keeps it from calling into a service that is gone.
        updateSource->set_Handler(
            WhileAlive(*this, [this](const std::string& owner, const nlohmann::ordered_json& value) {
                // One broken update must not cost the listeners after the relay theirs.
                try {
                    // The value goes back to text because UpdateFromJson takes text and parses it
                    // under the limits of BoundedJson.
                    UpdateFromJson(owner, value.dump());
                } catch (const std::exception& error) {
                    DebugLog::LogError(std::string(kUpdateFailed) + owner + ": " + error.what());
                }
            }));
    }
    unlockBusy_ = false;
}

// The map's std::less<> comparator lets a string_view be looked up without building a std::string.
InventoryIndex* InventoryService::Find(std::string_view ownerId) const {
    const auto it = inventories_.find(ownerId);
    return it == inventories_.end() ? nullptr : it->second.get();
}

// Usable from const methods yet returns a changeable index, because the map holds pointers and its
// constness does not extend to what they point to.
InventoryIndex& InventoryService::IndexOf(const std::string& ownerId) const {
    if (InventoryIndex* index = Find(ownerId)) return *index;
    throw std::out_of_range(kNoIndex + ownerId);
}

// The player's own inventory takes two reads in a row, the second started by the first one's
// success handler; nothing is applied until both have answered. Another owner's takes a single
// cloud-script call whose reply is the item list itself.
void InventoryService::GetInventory(const std::string& ownerId, IndexCallback onSuccess,
                                    ApiErrorCallback onError, RetryPolicy retry) {
    if (ownerId == ownPlayerId_) {
        ServiceCall::Run<backend::GetUserInventoryResult>(
            BackendCallNames::kInventoryRead, ServiceCall::Variant::Plain,
            [](auto ok, auto error, auto policy) {
                PlayFabRequestManager::InventoryRead({}, std::move(ok), std::move(error), std::move(policy));
            },
            WhileAlive(*this,
                       [this, onSuccess, onError, retry](const backend::GetUserInventoryResult& result) {
                           Items kept;
                           kept.reserve(result.Inventory.size());
                           for (const backend::ItemInstance& item : result.Inventory) {
                               // Items of the character class are made from the character list in
                               // ReadCharacters, so one that appears in the inventory read is
                               // logged and left out rather than mixed with them.
                               if (item.ItemClass == inventory::kCharacterItemClass) {
                                   DebugLog::LogError(kCharacterItemLogPrefix + item.ItemId);
                               } else {
                                   kept.push_back(item);
                               }
                           }
                           ReadCharacters(std::move(kept), onSuccess, onError, retry);
                       }),
            onError, retry);
        return;
    }
    nlohmann::ordered_json parameter = nlohmann::ordered_json::object();
    parameter[inventory::kOwnerParameter] = ownerId;
    transport_->Send(
        ApiMessage(inventory::kFunction, std::move(parameter)),
        WhileAlive(*this,
                   [this, ownerId, onSuccess, onError](const nlohmann::ordered_json& result) {
                       Items items;
                       // The call itself succeeded, so an unreadable reply is reported with the OK
                       // status and the existing index stays as it was. The try covers the
                       // decoding only, not ApplyItems.
                       try {
                           items = backend::RecordJson::Read<Items>(result);
                       } catch (const std::exception& error) {
                           if (onError)
                               onError(ApiError(kBadResult + std::string(error.what()), ApiError::kStatusOk));
                           return;
                       }
                       ApplyItems(ownerId, items);
                       if (onSuccess) onSuccess(IndexOf(ownerId));
                   }),
        onError, std::move(retry));  // a copy: the success handler holds onError too
}

// Second half of the own-inventory fetch: joins the kept items with one item per character and
// applies them as a single list. Applying the halves separately would not work, since UpdateItems
// removes whatever its list lacks, so each half would remove the other's items.
void InventoryService::ReadCharacters(Items kept, IndexCallback onSuccess, ApiErrorCallback onError,
                                      RetryPolicy retry) {
    ServiceCall::Run<backend::ListUsersCharactersResult>(
        BackendCallNames::kCharacterListRead, ServiceCall::Variant::Plain,
        [](auto ok, auto error, auto policy) {
            PlayFabRequestManager::CharacterListRead({}, std::move(ok), std::move(error), std::move(policy));
        },
        WhileAlive(
            *this,
            [this, kept = std::move(kept), onSuccess](const backend::ListUsersCharactersResult& result) {
                // The lambda is not mutable, so its captured list is const and has to be copied
                // before characters are appended.
                Items items = kept;
                for (const backend::CharacterResult& character : result.Characters) {
                    if (character.CharacterType.starts_with(inventory::kExcludedCharacterPrefix)) continue;
                    backend::ItemInstance item;
                    // The character id serves as the instance id and the character type as the
                    // item id: id "c7" of type "Knight" becomes instance "c7" of item "Knight".
                    // Two characters of one type therefore stay separate items.
                    item.ItemInstanceId = character.CharacterId;
                    item.ItemId = character.CharacterType;
                    item.DisplayName = character.CharacterName;
                    item.ItemClass = inventory::kCharacterItemClass;
                    items.push_back(std::move(item));
                }
                ApplyItems(ownPlayerId_, items);
                if (onSuccess) onSuccess(IndexOf(ownPlayerId_));
            }),
        std::move(onError), std::move(retry));
}

// Passing the stored id makes the comparison in GetInventory choose the two-read route.
void InventoryService::GetOwnInventory(IndexCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) {
    GetInventory(ownPlayerId_, std::move(onSuccess), std::move(onError), std::move(retry));
}

// Patching keeps the same InventoryIndex object across fetches, so a reference handed to an
// earlier callback shows the new contents.
void InventoryService::ApplyItems(const std::string& ownerId, const Items& items) {
    if (Find(ownerId)) {
        UpdateItems(ownerId, items);
    } else {
        ReplaceItems(ownerId, items);
    }
}

// Creates all items before touching the map, so a factory exception leaves the owner's previous
// index in place. Unlike UpdateItems, this makes new item objects and a new index, and references
// to the old ones no longer follow the inventory.
void InventoryService::ReplaceItems(const std::string& ownerId, const Items& items) {
    InventoryIndex::Items made;
    made.reserve(items.size());
    for (const backend::ItemInstance& item : items) made.push_back(factory_->Create(item));
    inventories_[ownerId] = std::make_shared<InventoryIndex>(made);
}

// Works in three passes: check the list, remove what it lacks, then update or add. With a and b in
// the index and a list of b and c, a is removed, b is updated in its existing object and c is
// created.
void InventoryService::UpdateItems(const std::string& ownerId, const Items& items) {
    InventoryIndex& index = IndexOf(ownerId);
    // The views point into the strings of items, which outlives the set, so no id is copied.
    std::unordered_set<std::string_view> listed;
    listed.reserve(items.size());
    for (const backend::ItemInstance& item : items) {
        // This pass must finish before RemoveWhere, so that a list such as a, b, a is refused with
        // the index untouched.
        if (!listed.insert(item.ItemInstanceId).second)
            throw std::invalid_argument(kDuplicateInstance + item.ItemInstanceId);
    }
    // The list is taken as the owner's whole inventory: an empty one removes everything.
    index.RemoveWhere([&listed](const std::string& id) { return !listed.contains(id); });
    for (const backend::ItemInstance& item : items) {
        if (index.Contains(item.ItemInstanceId)) {
            factory_->Update(*index.Get(item.ItemInstanceId), item);
        } else {
            index.Add(factory_->Create(item));
        }
    }
}

// The owner is checked before parsing, so text for an owner without an index is never read. The
// list must be complete, not a difference, because UpdateItems removes the items it does not name.
void InventoryService::UpdateFromJson(const std::string& ownerId, std::string_view json) {
    if (!Find(ownerId)) {
        DebugLog::LogWarning(kUpdateWithoutIndex + ownerId);
        return;
    }
    UpdateItems(ownerId, backend::RecordJson::Read<Items>(BoundedJson::Parse(json)));
}

// Spends at most the stock the client knows of, then takes the remaining uses from the server's
// reply. With 3 uses left, a count of 5 spends 3, a count of 2 spends 2, and a count of -1 becomes
// 4294967295 and so spends all 3. A null item or a zero count ends in onError before anything is
// sent.
void InventoryService::ConsumeUses(const std::string& ownerId, const std::string& reason, std::int32_t value,
                                   std::int32_t count, std::shared_ptr<StackableItem> item,
                                   ConsumeCallback onSuccess, ApiErrorCallback onError, RetryPolicy retry) {
    // Compared as unsigned: a negative count or stock counts as very large.
    const std::uint32_t spend =
        item ? std::min(static_cast<std::uint32_t>(item->RemainingUses), static_cast<std::uint32_t>(count))
             : 0u;
    if (spend == 0) {
        if (onError) onError(ApiError(kNothingToConsume, ApiError::kStatusOk));
        return;
    }
    nlohmann::ordered_json parameter = nlohmann::ordered_json::object();
    parameter[consume::kItemParameter] = item->InstanceId;
    parameter[consume::kOwnerParameter] = ownerId;
    parameter[consume::kReasonParameter] = reason;
    parameter[consume::kValueParameter] = value;
    // The server gets the limited amount, not the count the caller asked for.
    parameter[consume::kCountParameter] = spend;
    transport_->Send(
        ApiMessage(consume::kFunction, std::move(parameter)),
        WhileAlive(*this,
                   [this, ownerId, item, onSuccess, onError](const nlohmann::ordered_json& json) {
                       ConsumeResult result;
                       try {
                           result = backend::RecordJson::Read<ConsumeResult>(json);
                       } catch (const std::exception& error) {
                           if (onError)
                               onError(ApiError(kBadResult + std::string(error.what()), ApiError::kStatusOk));
                           return;
                       }
                       // The server's number replaces the local one instead of being subtracted
                       // from it. onSuccess means that the reply was readable; the callback finds
                       // in result.success whether the uses were spent.
                       item->RemainingUses = result.remainingUses;
                       if (result.remainingUses == 0) {
                           // The index is looked up again because the owner may have none, or an
                           // update may have removed the item while the call was under way.
                           if (InventoryIndex* index = Find(ownerId);
                               index && index->Contains(item->InstanceId))
                               index->Remove(item->InstanceId);
                       }
                       if (onSuccess) onSuccess(result);
                   }),
        onError, std::move(retry));  // a copy: the success handler holds onError too
}

// Works from an instance id alone and changes no local stock; the index shows the spent use only
// after a later fetch or update. The success handler does not use the service, so it needs no
// WhileAlive, and its text is the fixed kConsumeOneDone.
void InventoryService::ConsumeOne(const std::string& itemInstanceId, TextCallback onSuccess,
                                  ApiErrorCallback onError, RetryPolicy retry) {
    const backend::ConsumeItemRequest request{itemInstanceId, 1};
    ServiceCall::Run<backend::ConsumeItemResult>(
        BackendCallNames::kItemUseSpend, ServiceCall::Variant::Plain,
        [request](auto ok, auto error, auto policy) {
            PlayFabRequestManager::ItemUseSpend(request, std::move(ok), std::move(error), std::move(policy));
        },
        [onSuccess](const backend::ConsumeItemResult&) {
            if (onSuccess) onSuccess(kConsumeOneDone);
        },
        std::move(onError), std::move(retry));
}

// Lets one unlock run at a time, whichever container it is for; a call made while another is
// pending returns without running any callback. Each way out has to clear unlockBusy_, or later
// unlocks would be ignored. The granted items are passed on as rewards and are not added to the
// index here.
void InventoryService::UnlockContainer(const std::string& containerInstanceId, RewardsCallback onSuccess,
                                       ApiErrorCallback onError, RetryPolicy retry) {
    if (unlockBusy_) return;
    unlockBusy_ = true;
    const backend::UnlockContainerInstanceRequest request{containerInstanceId};
    ServiceCall::Run<backend::UnlockContainerItemResult>(
        BackendCallNames::kContainerUnlock, ServiceCall::Variant::BusyFlag,
        [request](auto ok, auto error, auto policy) {
            PlayFabRequestManager::ContainerUnlock(request, std::move(ok), std::move(error),
                                                   std::move(policy));
        },
        WhileAlive(*this,
                   [this, onSuccess, onError](const backend::UnlockContainerItemResult& result) {
                       std::vector<GrantedItemEntry> entries;
                       entries.reserve(result.GrantedItems.size());
                       for (const backend::ItemInstance& granted : result.GrantedItems) {
                           entries.push_back({granted.ItemId, granted.ItemInstanceId, granted.ItemClass,
                                              granted.UsesIncrementedBy});
                       }
                       std::vector<RewardRecord> rewards;
                       // Grants that cannot be turned into rewards are reported through onError
                       // with the OK status, although the server has already answered the unlock.
                       try {
                           rewards = GrantedItemEntry::ToRewardRecords(entries);
                       } catch (const std::exception& error) {
                           unlockBusy_ = false;
                           if (onError) onError(ApiError(error.what(), ApiError::kStatusOk));
                           return;
                       }
                       // Cleared before the callback runs, so the callback can start the next
                       // unlock itself; the error paths keep the same order.
                       unlockBusy_ = false;
                       if (onSuccess) onSuccess(rewards);
                   }),
        // A call refused before it left the client ends the unlock too.
        WhileAlive(*this,
                   [this, onError](const ApiError& error) {
                       unlockBusy_ = false;
                       if (onError) onError(error);
                   }),
        std::move(retry), WhileAlive(*this, [this] { unlockBusy_ = false; }));
}
