/*
 * Runs the player's friend list: reading it, adding and removing friends, checking borrowed
 * fighters and buying friend slots. The friend and suggestion lists are cached after their first
 * fetch, and the count of free slots is worked out on first use and then adjusted by hand. An add
 * or a remove sends the change, fetches the friend list again, and then updates the cache and the
 * count and reports to analytics. Operations that need the friend list fetch it first and then
 * start over. Init must run after the main data service has its wallet, because the wallet pointer
 * is read once there.
 */
#include "game/backend/services/server_api_facade.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/data/inventory_index.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/stackable_item.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/data/wallet.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "platform/backend/record_json.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"

namespace {

using Json = nlohmann::ordered_json;
namespace friends = platform::backend::title_contract::friends;

// The pointer leads into the store's own item list, so it is looked up again where needed and not
// kept. Null covers three cases: no user data, no store items, or no offer for the slot item.
const StoreItem* FindSlotItem(const UserDataStore* userData) {
    if (!userData || !userData->StoreItems) return nullptr;
    for (const StoreItem& offer : *userData->StoreItems) {
        if (offer.get_Definition() && offer.get_Definition()->get_ItemId() == ServerApiFacade::kSlotItemId)
            return &offer;
    }
    return nullptr;
}

}  // namespace

// Turns an exception from the locator into null, so callers test the pointer and need no handler.
ServerApiFacade* ServerApiFacade::Instance() {
    try {
        return ServiceLocator::Find<ServerApiFacade>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void ServerApiFacade::Init(ApiService& api) {
    Api = &api;
    Transport = ServiceLocator::Find<ICloudScriptTransport>();
    MainDataService* const mainData = ServiceLocator::Find<MainDataService>();
    // The main data service owns the wallet and this is a plain pointer to it. It is null if that
    // service is absent or not yet initialised, and BuySlot then answers with an error.
    Wallet = mainData ? mainData->get_Wallet() : nullptr;
    // Minus one means not counted yet; GetFreeSlots replaces it on first use. Zero is a real count
    // and is not recounted.
    FreeSlots = -1;
}

ApiService& ServerApiFacade::ApiOrInstance() const {
    return Api ? *Api : ApiService::Instance();
}

// Fetches and builds a list but stores nothing. The caller's onList decides which cache takes it,
// which is why AddFriend and RemoveFriend can use it to refresh a list that is already cached.
void ServerApiFacade::FetchList(const char* function, int isFriend, const RetryPolicy& retry,
                                std::function<void(std::shared_ptr<FriendEntry::List>)> onList,
                                ErrorCallback onError) {
    if (!Transport) {
        if (onError) onError(ApiService::kNoHandler);
        return;
    }
    ApiService::Send(
        *Transport, function, nullptr,
        WhileAlive(*this,
                   [this, isFriend, onList](const Json& result) {
                       const UserDataStore* const userData = ApiOrInstance().get_UserData();
                       // Entries are built against the catalog. Without one the throw comes before
                       // onList, so the cached lists stay as they were.
                       if (!userData || !userData->Catalog) throw std::runtime_error(ApiService::kNoHandler);
                       // Every entry is built before the cache changes.
                       auto list = std::make_shared<FriendEntry::List>(FriendEntry::BuildEntries(
                           platform::backend::RecordJson::Read<std::vector<FriendRecord>>(result), isFriend,
                           *userData->Catalog));
                       if (onList) onList(std::move(list));
                   }),
        WhileAliveIfSet(*this, std::move(onError)), retry);
}

// For calls whose answer carries nothing of use: the reply body is ignored and just success or
// failure is passed on.
void ServerApiFacade::Send(const char* function, const std::string& id, DoneCallback onDone,
                           ErrorCallback onError, const RetryPolicy& retry) {
    if (!Transport) {
        if (onError) onError(ApiService::kNoHandler);
        return;
    }
    Json parameter = Json::object();
    parameter[friends::kId] = id;
    ApiService::Send(
        *Transport, function, std::move(parameter),
        [onDone](const Json&) {
            if (onDone) onDone();
        },
        std::move(onError), retry);
}

void ServerApiFacade::GetFriends(ListCallback onList, ErrorCallback onError) {
    // With a cached list the callback runs before this method returns; otherwise it runs when the
    // reply arrives. Callers have to cope with both.
    if (Friends) {
        if (onList) onList(*Friends);
        return;
    }
    FetchList(kFriendsFunction, 1, FriendsPolicy(),
              WhileAlive(*this,
                         [this, onList](std::shared_ptr<FriendEntry::List> list) {
                             // Stored before onList runs. AddFriend and BuySlot depend on it: they
                             // call themselves again from that callback and must find Friends set,
                             // or they would ask for the list again. The lambda's own share keeps
                             // the list alive even if the callback clears the cache.
                             Friends = list;
                             if (onList) onList(*list);
                         }),
              std::move(onError));
}

// Cached like the friends, and cleared by a successful AddFriend so that the next call asks the
// server again.
void ServerApiFacade::GetSuggestions(ListCallback onList, ErrorCallback onError) {
    if (Suggestions) {
        if (onList) onList(*Suggestions);
        return;
    }
    FetchList(kSuggestionsFunction, 0, SuggestionsPolicy(),
              WhileAlive(*this,
                         [this, onList](std::shared_ptr<FriendEntry::List> list) {
                             Suggestions = list;
                             if (onList) onList(*list);
                         }),
              std::move(onError));
}

void ServerApiFacade::Filter(bool available, ListCallback onList, ErrorCallback onError) {
    GetFriends(
        [available, onList](const FriendEntry::List& all) {
            // The clock is read once, when the list is at hand, so all entries are judged at the
            // same moment and time spent waiting for the reply is counted.
            const FriendEntry::Time now = platform::Time::wallClock();
            FriendEntry::List picked;
            for (const auto& entry : all) {
                // Null entries are dropped for both values of the flag, so what Filter hands out
                // can be used without a null check, as CanUseBorrowedFighter does.
                if (entry && entry->IsAvailableAt(now) == available) picked.push_back(entry);
            }
            if (onList) onList(picked);
        },
        std::move(onError));
}

void ServerApiFacade::GetAvailableFriends(ListCallback onList, ErrorCallback onError) {
    Filter(true, std::move(onList), std::move(onError));
}

void ServerApiFacade::GetCoolingDownFriends(ListCallback onList, ErrorCallback onError) {
    Filter(false, std::move(onList), std::move(onError));
}

void ServerApiFacade::CanUseBorrowedFighter(const std::vector<std::shared_ptr<OwnedUnitModel>>& fighters,
                                            ResultCallback onResult, ErrorCallback onError) {
    const auto borrowed = std::find_if(fighters.begin(), fighters.end(), [](const auto& fighter) {
        return fighter && fighter->get_IsBorrowed();
    });
    // A team without a borrowed fighter is allowed at once, with no need for the friend list.
    if (borrowed == fighters.end()) {
        if (onResult) onResult(true);
        return;
    }
    // Copied as a string because the answer may come after the caller's vector is gone. The first
    // borrowed fighter found is the one that is checked.
    const std::string owner = (*borrowed)->get_OwnerId();
    GetCoolingDownFriends(
        [owner, onResult](const FriendEntry::List& coolingDown) {
            // The fighter is refused when its owner is the owner of a unit among the friends still
            // cooling down. An owner who is not in that list does not block it.
            const bool blocked = std::any_of(coolingDown.begin(), coolingDown.end(), [&](const auto& entry) {
                return entry->get_Unit() && entry->get_Unit()->get_OwnerId() == owner;
            });
            if (onResult) onResult(!blocked);
        },
        std::move(onError));
}

void ServerApiFacade::AddFriend(const std::string& playerId, ResultCallback onResult, ErrorCallback onError) {
    // The limit is checked against the list as the server has it, never against a list not read yet.
    if (!Friends) {
        // Starts the add again once the list is there. The second pass finds Friends set and goes
        // on to the limit check.
        GetFriends(
            WhileAlive(*this, [this, playerId, onResult, onError](
                                  const FriendEntry::List&) { AddFriend(playerId, onResult, onError); }),
            onError);
        return;
    }
    // Either limit alone is enough to refuse: no free slot blocks the add even when the list is
    // shorter than kMaxFriends. A refusal is a result of false, not an error, and nothing is sent.
    if (static_cast<int>(Friends->size()) >= kMaxFriends || GetFreeSlots() <= 0) {
        if (onResult) onResult(false);
        return;
    }
    Send(kAddFunction, playerId,
         WhileAlive(*this,
                    [this, playerId, onResult, onError] {
                        // The list is read again and not patched locally, so the new entry carries
                        // the server's data. If this second call fails, onError runs and the cache
                        // and the slot count stay as they were.
                        FetchList(
                            kFriendsFunction, 1, FriendsPolicy(),
                            WhileAlive(*this,
                                       [this, playerId, onResult](std::shared_ptr<FriendEntry::List> list) {
                                           Friends = std::move(list);
                                           Suggestions.reset();
                                           // Has to come before ReportChange, which reads both the
                                           // new list and the new count. With one slot free the
                                           // count becomes 0 and the report says the list is full.
                                           FreeSlots = std::max(0, GetFreeSlots() - 1);
                                           ReportChange(kAddAction, playerId);
                                           if (onResult) onResult(true);
                                       }),
                            onError);
                    }),
         onError, AddPolicy());
}

// Needs no cached list, unlike AddFriend, because no limit applies to a removal. The fresh list is
// fetched and stored in any case.
void ServerApiFacade::RemoveFriend(const std::string& playerId, DoneCallback onDone, ErrorCallback onError) {
    Send(kRemoveFunction, playerId,
         WhileAlive(*this,
                    [this, playerId, onDone, onError] {
                        FetchList(
                            kFriendsFunction, 1, FriendsPolicy(),
                            WhileAlive(*this,
                                       [this, playerId, onDone](std::shared_ptr<FriendEntry::List> list) {
                                           Friends = std::move(list);
                                           // If the slots were not counted yet, GetFreeSlots reads
                                           // them from the inventory first and the freed one is
                                           // added to that; a count of 0 becomes 1.
                                           FreeSlots = GetFreeSlots() + 1;
                                           ReportChange(kRemoveAction, playerId);
                                           if (onDone) onDone();
                                       }),
                            onError);
                    }),
         onError, RemovePolicy());
}

// Reads FreeSlots directly, where the uncounted value of minus one would also pass as full. Call
// it after the count has been set, as both callers do.
void ServerApiFacade::ReportChange(const char* action, const std::string& playerId) {
    const std::int32_t count = Friends ? static_cast<std::int32_t>(Friends->size()) : 0;
    AnalyticsReports::ReportCounter(count, FreeSlots <= 0, action, playerId, kCounterCategory,
                                    kCounterDetail);
}

// The caller gets no callback: success invalidates the friends and failure is just logged. The
// error handler uses no member, so it goes without the life guard.
void ServerApiFacade::ReportChallengeEnd(const std::string& challengeId) {
    Send(
        kChallengeEndFunction, challengeId, WhileAlive(*this, [this] { InvalidateFriends(); }),
        [](const std::string& error) { DebugLog::LogError(platform::Format(kChallengeEndFailed, {error})); },
        ChallengeEndPolicy());
}

// A missing offer or wallet is an error, while too little money or a full slot limit is a result
// of false. The checks that need no server call come first, so a player who cannot pay causes no
// friend request.
void ServerApiFacade::BuySlot(ResultCallback onResult, ErrorCallback onError) {
    const StoreItem* const slot = FindSlotItem(ApiOrInstance().get_UserData());
    if (!slot || slot->get_Prices().get_CurrencyCodes().empty()) {
        if (onError) onError(kNoSlotItem);
        return;
    }
    if (!Wallet) {
        if (onError) onError(kNoWallet);
        return;
    }
    // A code the server never sent is no money rather than a failure.
    std::int32_t held = 0;
    Wallet->get_Balances().TryGetValue(::Wallet::kCode1, held);
    // Both sides are compared as unsigned 32-bit numbers. A balance equal to the price is enough:
    // 80 held for a price of 80 goes on, 79 stops here.
    const auto balance = static_cast<std::uint32_t>(held);
    const auto price = static_cast<std::uint32_t>(slot->get_Prices().GetPrice(::Wallet::kCode1));
    if (balance < price) {
        if (onResult) onResult(false);
        return;
    }
    // The limit below needs the number of friends. The retry runs all checks again, so the offer
    // and the balance are read afresh after the wait.
    if (!Friends) {
        GetFriends(WhileAlive(*this, [this, onResult,
                                      onError](const FriendEntry::List&) { BuySlot(onResult, onError); }),
                   onError);
        return;
    }
    // Used and free slots together are what the player owns. With 12 friends and 3 free slots the
    // total is 15, and the purchase is refused if kSlotLimit is 15 or lower.
    if (static_cast<int>(Friends->size()) + GetFreeSlots() >= kSlotLimit) {
        if (onResult) onResult(false);
        return;
    }
    ApiOrInstance().PurchaseShopItem(
        *slot, 1, ::Wallet::kCode1, true, kSlotSource,
        WhileAlive(*this,
                   [this, onResult, onError](const std::vector<RewardRecord>& granted) {
                       // A purchase that grants nothing counts as failed, and the slot count is
                       // left alone.
                       if (granted.empty()) {
                           if (onError) onError(kEmptyPurchase);
                           return;
                       }
                       FreeSlots = GetFreeSlots() + 1;
                       if (onResult) onResult(true);
                   }),
        onError);
}

// Counts once and then answers from FreeSlots, which AddFriend, RemoveFriend and BuySlot keep up
// to date.
std::int32_t ServerApiFacade::GetFreeSlots() {
    if (FreeSlots >= 0) return FreeSlots;
    UserDataStore* const userData = ApiOrInstance().get_UserData();
    std::int32_t slots = 0;
    if (userData) {
        if (const std::shared_ptr<InventoryIndex> inventory = userData->get_Inventory().get_Value()) {
            const std::vector<std::shared_ptr<StackableItem>> items =
                inventory->GetItemsById<StackableItem>(kSlotItemId);
            // The first stack of the slot item is the one counted, and one use of it is not
            // counted as free. Four remaining uses give 3 slots, one gives 0, and the lower bound
            // keeps zero uses from giving minus one, which would read as not counted.
            if (!items.empty()) slots = std::max(0, items.front()->RemainingUses - 1);
        }
    }
    FreeSlots = slots;
    return FreeSlots;
}

// Each kind of call has its own policy object, built on first use and kept for the life of the
// program, so one can be changed without touching the others.
const RetryPolicy& ServerApiFacade::FriendsPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ServerApiFacade::SuggestionsPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ServerApiFacade::AddPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ServerApiFacade::RemovePolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
const RetryPolicy& ServerApiFacade::ChallengeEndPolicy() {
    static const RetryPolicy policy = ModelDialogs::ServerErrorPolicy();
    return policy;
}
