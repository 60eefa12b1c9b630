#pragma once
// The screens' front to the friend list: the friends and the suggested players, fetched on demand and
// cached, friends added and removed against the free friend slots, slots bought in the store, the end
// of a challenge run reported (after it the friends' cool-downs change), and whether a team's borrowed
// fighter may fight now.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/friend_entry.h"
#include "game/data/api_error.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"

class ApiService;
class ICloudScriptTransport;
class OwnedUnitModel;
class Wallet;

class ServerApiFacade : public Service {
public:
    using ListCallback = std::function<void(const FriendEntry::List&)>;
    using ResultCallback = std::function<void(bool)>;
    using DoneCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    // The store item whose remaining uses, less one, are the free friend slots.
    static constexpr const char* kSlotItemId = platform::backend::title_contract::friends::kSlotItemId;
    static constexpr const char* kFriendsFunction =
        platform::backend::title_contract::friends::kFriendsFunction;
    static constexpr const char* kSuggestionsFunction =
        platform::backend::title_contract::friends::kSuggestionsFunction;
    static constexpr const char* kAddFunction = platform::backend::title_contract::friends::kAddFunction;
    static constexpr const char* kRemoveFunction =
        platform::backend::title_contract::friends::kRemoveFunction;
    static constexpr const char* kChallengeEndFunction =
        platform::backend::title_contract::friends::kChallengeEndFunction;
    static constexpr int kMaxFriends = platform::backend::title_contract::friends::kMaxFriends;
    // A slot is bought only while friends and free slots together stay below this.
    static constexpr int kSlotLimit = 5;
    static constexpr int kSlotSource = 0;

    static constexpr const char* kNoSlotItem = "ServerApiFacade: the store sells no friend slot";
    static constexpr const char* kNoWallet = "ServerApiFacade: the wallet is not loaded";
    static constexpr const char* kEmptyPurchase = "ServerApiFacade: the friend slot purchase granted nothing";
    static constexpr const char* kChallengeEndFailed =
        "ServerApiFacade: the end of the challenge was not sent: {0}";
    // The counter report of a change of the friend list.
    static constexpr const char* kAddAction = "friend_added";
    static constexpr const char* kRemoveAction = "friend_removed";
    static constexpr const char* kCounterCategory = "friends";
    static constexpr const char* kCounterDetail = "friend_list";

    // The registered facade, or null (a failed lookup is swallowed).
    static ServerApiFacade* Instance();

    virtual ~ServerApiFacade() = default;

    // Keeps the API service, finds the transport and the main data service's wallet (either may be
    // missing: the calls then fail through their error callback) and forgets the slot count.
    void Init(ApiService& api);

    virtual void GetFriends(ListCallback onList, ErrorCallback onError);
    void GetSuggestions(ListCallback onList, ErrorCallback onError);
    // The friends whose cool-down has ended (an end equal to now counts as ended), and the others.
    void GetAvailableFriends(ListCallback onList, ErrorCallback onError);
    virtual void GetCoolingDownFriends(ListCallback onList, ErrorCallback onError);
    // True without a borrowed fighter in the team (no request); otherwise whether its owner is no friend
    // that is cooling down.
    void CanUseBorrowedFighter(const std::vector<std::shared_ptr<OwnedUnitModel>>& fighters,
                               ResultCallback onResult, ErrorCallback onError);
    // False without a request when the list is full or no slot is free; the list is read first when it is
    // not cached.
    void AddFriend(const std::string& playerId, ResultCallback onResult, ErrorCallback onError);
    void RemoveFriend(const std::string& playerId, DoneCallback onDone, ErrorCallback onError);
    // A success drops the cached friends; a failure is logged.
    void ReportChallengeEnd(const std::string& challengeId);
    // False when the first currency does not pay for the slot or friends and slots reach the limit.
    void BuySlot(ResultCallback onResult, ErrorCallback onError);
    // Computed from the inventory on first use and cached: the first slot item's remaining uses minus
    // one, never below 0 (0 without one, or without player data).
    std::int32_t GetFreeSlots();

    virtual void InvalidateFriends() {
        Friends.reset();
        ++invalidations_;
    }
    void InvalidateSuggestions() { Suggestions.reset(); }
    int get_Invalidations() const { return invalidations_; }

    // The server-error box with retry, one per request kind.
    static const RetryPolicy& FriendsPolicy();
    static const RetryPolicy& SuggestionsPolicy();
    static const RetryPolicy& AddPolicy();
    static const RetryPolicy& RemovePolicy();
    static const RetryPolicy& ChallengeEndPolicy();

    ApiService* Api = nullptr;
    ICloudScriptTransport* Transport = nullptr;
    // -1 until GetFreeSlots computes it.
    std::int32_t FreeSlots = -1;
    std::shared_ptr<FriendEntry::List> Friends;
    std::shared_ptr<FriendEntry::List> Suggestions;
    ::Wallet* Wallet = nullptr;

private:
    void FetchList(const char* function, int isFriend, const RetryPolicy& retry,
                   std::function<void(std::shared_ptr<FriendEntry::List>)> onList, ErrorCallback onError);
    void Send(const char* function, const std::string& id, DoneCallback onDone, ErrorCallback onError,
              const RetryPolicy& retry);
    void Filter(bool available, ListCallback onList, ErrorCallback onError);
    void ReportChange(const char* action, const std::string& playerId);
    ApiService& ApiOrInstance() const;

    int invalidations_ = 0;
};
