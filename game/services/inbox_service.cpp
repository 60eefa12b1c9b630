/*
 * Holds the inbox in memory and keeps it in step with the server. Init must run first, since it
 * supplies the caller and the change notifier that the other methods use without a test. The first
 * load replaces the list and player updates append to it, both through the same parse, sort and
 * notify steps. Read and deleted marks live on the message models until a sync collects them, and
 * a claim runs as a chain of server steps independent of the list.
 */
#include "game/services/inbox_service.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/playfab/api_results.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/player_update_record.h"
#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "game/data/player_update_event.h"
#include "game/framework/service_locator.h"
#include "game/services/inbox_record_map.h"

namespace {

platform::Ref<InboxService>& CachedInstance() {
    static platform::Ref<InboxService> instance;
    return instance;
}

}  // namespace

InboxService& InboxService::get_Instance() {
    platform::Ref<InboxService>& cached = CachedInstance();
    if (!cached) cached = platform::Ref<InboxService>(&ServiceLocator::Get<InboxService>());
    return *cached;
}

// May run again: the list is emptied and fetched anew. The notifier is replaced as well, so a
// reference taken from an earlier Init must not be kept.
void InboxService::Init(CloudScriptCaller& caller) {
    Caller = &caller;
    MessagesChanged = std::make_unique<ObservableValue<bool>>();
    Messages_.clear();
    // Keeps a second Init from registering the listener twice, and tells OnDestroy whether there
    // is one to remove.
    if (!listening_) {
        MessageHub::AddListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName,
                                                    {this, &InboxService::OnPlayerUpdate});
        listening_ = true;
    }
    RequestMessages(
        WhileAlive(*this, [this](const nlohmann::ordered_json& result) { OnMessagesReceived(result); }),
        [](const std::string& error) { DebugLog::LogError(error); });
}

void InboxService::RequestMessages(ResultCallback onSuccess, ErrorCallback onError) {
    Caller->Send(
        ApiMessage(kFetchFunction, nullptr),
        [onSuccess = std::move(onSuccess)](const nlohmann::ordered_json& result) {
            if (onSuccess) onSuccess(result);
        },
        [onError = std::move(onError)](const ApiError& error) {
            if (onError) onError(error.get_Message());
        },
        ModelDialogs::ServerErrorPolicy());
}

void InboxService::OnMessagesReceived(const nlohmann::ordered_json& result) {
    Messages_.clear();
    // An answer that is no map leaves the inbox empty; the screens still hear that it loaded.
    AddMessages(result, true);
    SortAndNotify();
}

void InboxService::OnPlayerUpdate(const PlayerUpdateRecord& update) {
    const nlohmann::ordered_json& records = update.inboxMsgUpdate;
    // An update that carries no inbox part leaves the list alone and wakes no screen.
    if (records.is_null() || records.empty()) return;
    AddMessages(records, false);
    SortAndNotify();
}

void InboxService::AddMessages(const nlohmann::ordered_json& records, bool initialLoad) {
    const auto parsed = InboxRecordMap::Parse(records);
    if (!parsed) return;
    for (const InboxMessageRecord& record : *parsed) {
        // A message the client cannot show is left out (Create logs why); the rest of the inbox loads.
        std::shared_ptr<InboxMessageModel> model = InboxMessageModel::Create(record);
        if (!model) continue;
        Messages_.push_back(model);
        // Only unread messages that arrive by an update are reported; the initial load would
        // otherwise report old ones at each start.
        if (!initialLoad && !record.isRead) AnalyticsReports::ReportInboxA(*model);
    }
}

void InboxService::SortAndNotify() {
    // Messages with equal dates may land in either order, as std::sort is not stable.
    std::sort(Messages_.begin(), Messages_.end(),
              [](const auto& a, const auto& b) { return a->get_CreationDate() < b->get_CreationDate(); });
    MessagesChanged->set_Value(true);
}

void InboxService::SyncMessageStates() {
    nlohmann::ordered_json read = nlohmann::ordered_json::array();
    nlohmann::ordered_json deleted = nlohmann::ordered_json::array();
    for (const auto& message : Messages_) {
        // Deleted is tested first, so a message that is both goes into one list only. With m1
        // read, m2 read and deleted, and m3 untouched, the server gets m1 as read and m2 as
        // deleted.
        if (message->get_IsDeleted()) {
            deleted.push_back(message->get_InstanceId());
        } else if (message->get_IsRead()) {
            read.push_back(message->get_InstanceId());
        }
    }
    // Screens are told before the request goes out, so they do not wait for the server.
    MessagesChanged->set_Value(true);
    nlohmann::ordered_json parameter;
    parameter[kReadKey] = std::move(read);
    parameter[kDeletedKey] = std::move(deleted);
    Caller->Send(
        ApiMessage(kSyncFunction, std::move(parameter)),
        [](const nlohmann::ordered_json&) { DebugLog::Log(kSynced); },
        [](const ApiError& error) { DebugLog::LogError(error.get_Message()); },
        ModelDialogs::ServerErrorPolicy());
}

// Success passes through four stages: the claim answer, parsing its items, processing them, then
// refreshing inventory and wallet. `onDone` is handed only to the last, while `onError` is handed
// to each stage that can fail. The callbacks capture no `this`, so the chain needs no life guard.
void InboxService::ClaimMessage(const std::string& instanceId, std::function<void()> onDone,
                                ErrorCallback onError) {
    nlohmann::ordered_json parameter;
    parameter[kInstanceKey] = instanceId;
    Caller->Send(
        ApiMessage(kClaimFunction, std::move(parameter)),
        [onDone, onError](const nlohmann::ordered_json& result) {
            if (result.is_null()) {
                if (onError) onError(kNoClaimResult);
                return;
            }
            std::vector<RewardRecord> items;
            try {
                // The parser takes text. A string answer is used as it is, because dump() would
                // wrap it in quotes and escape its content; other JSON is serialized.
                items = ApiResults::ParseGrantedItems(result.is_string() ? result.get<std::string>()
                                                                         : result.dump());
            } catch (const std::exception& e) {
                if (onError) onError(e.what());
                return;
            }
            ApiService::Instance().ProcessGrantedItems(
                items,
                [onDone, onError](const std::any& value) {
                    ApiService::Instance().RefreshInventoryThenWallet(value, kClaimRefreshKind, onDone,
                                                                      onError);
                },
                onError, kClaimContext);
        },
        [onError](const ApiError& error) {
            if (onError) onError(error.get_Message());
        },
        ModelDialogs::ServerErrorPolicy());
}

int InboxService::GetUnreadCount() const {
    return static_cast<int>(
        std::count_if(Messages_.begin(), Messages_.end(), [](const auto& m) { return !m->get_IsRead(); }));
}

void InboxService::OnDestroy() {
    BaseBehaviour::OnDestroy();
    if (listening_) {
        // The object and method pair must match the one given to AddListener in Init.
        MessageHub::RemoveListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName,
                                                       {this, &InboxService::OnPlayerUpdate});
        listening_ = false;
    }
    // Clears the cache only when it refers to this object, so destroying another instance leaves
    // the cached one in place.
    if (CachedInstance().get() == this) CachedInstance() = {};
}
