#pragma once
// The player's inbox on the client: the messages sorted oldest first, a change notifier for the screens,
// the unread count of the footer badge. Loads once at Init, appends the messages of player updates,
// tells the server what was read or deleted, and claims a message's rewards.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/inbox_message_model.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/observable_value.h"

class CloudScriptCaller;
struct PlayerUpdateRecord;

class InboxService : public BaseBehaviour {
public:
    static constexpr const char* kFetchFunction = "getInboxMessages";
    static constexpr const char* kSyncFunction = "updateInboxMessages";
    static constexpr const char* kClaimFunction = "claimInboxMessage";
    static constexpr const char* kReadKey = "readIds";
    static constexpr const char* kDeletedKey = "deletedIds";
    static constexpr const char* kInstanceKey = "instanceId";
    static constexpr const char* kClaimContext = "inbox_claim";
    static constexpr const char* kNoClaimResult = "InboxService: the claim answered no items";
    static constexpr const char* kSynced = "InboxService: message states sent";
    static constexpr int kClaimRefreshKind = 2;

    using Messages = std::vector<std::shared_ptr<InboxMessageModel>>;
    using ResultCallback = std::function<void(const nlohmann::ordered_json& result)>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    static InboxService& get_Instance();

    Messages& get_Messages() { return Messages_; }
    // Exists from Init on.
    ObservableValue<bool>& get_MessagesChanged() { return *MessagesChanged; }
    bool HasChangeFlag() const { return MessagesChanged != nullptr; }

    void Init(CloudScriptCaller& caller);
    void RequestMessages(ResultCallback onSuccess, ErrorCallback onError);
    void SyncMessageStates();
    void ClaimMessage(const std::string& instanceId, std::function<void()> onDone, ErrorCallback onError);
    int GetUnreadCount() const;

protected:
    void OnDestroy() override;

private:
    void OnMessagesReceived(const nlohmann::ordered_json& result);
    void OnPlayerUpdate(const PlayerUpdateRecord& update);
    void AddMessages(const nlohmann::ordered_json& records, bool initialLoad);
    void SortAndNotify();

    std::unique_ptr<ObservableValue<bool>> MessagesChanged;
    CloudScriptCaller* Caller = nullptr;
    Messages Messages_;
    bool listening_ = false;
};
