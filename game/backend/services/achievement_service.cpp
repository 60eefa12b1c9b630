/*
 * Keeps the player's achievement records in step with the server in two ways. Init creates the
 * records, and Sync then asks for the full status and applies it when the answer comes. After
 * that, player updates from the message hub bring single changes through OnPlayerUpdate. Both ways
 * match a server record to a local one by its achievement id. The sync part is static and holds no
 * state of its own: it looks up the current user data each time.
 */
#include "game/backend/services/achievement_service.h"

#include <exception>
#include <utility>

#include "game/backend/analytics_reports.h"
#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/backend_events.h"
#include "game/backend/transport/http_method.h"
#include "game/backend/transport/web_request_client.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/data/player_update_event.h"
#include "game/data/player_update_record.h"
#include "game/framework/background_request_marker.h"
#include "game/framework/debug_log.h"
#include "game/framework/message_hub.h"
#include "platform/backend/record_json.h"
#include "platform/core/text_format.h"

namespace {

// The first record of the id (ordinal comparison), or null.
AchievementProgress* Find(UserDataStore& userData, const std::string& id) {
    for (const auto& progress : userData.Achievements) {
        // Entries without a progress record or a definition are passed over, since they have no id
        // to compare.
        if (progress && progress->get_Definition() && progress->get_Definition()->Id == id)
            return progress.get();
    }
    return nullptr;
}

const AchievementService::Callback& SharedSuccess() {
    // Built on first use and then shared by every later sync that Init starts.
    static const AchievementService::Callback handler = [] { DebugLog::Log(AchievementService::kSyncDone); };
    return handler;
}

const AchievementService::ErrorCallback& SharedError() {
    static const AchievementService::ErrorCallback handler = [](const std::string& error) {
        DebugLog::LogError(error);
    };
    return handler;
}

}  // namespace

AchievementService::~AchievementService() {
    // The hub holds a pointer to this object, so the listener must be gone before the object is.
    // After an earlier OnDestroy the call does nothing.
    OnDestroy();
}

UserDataStore* AchievementService::CurrentUserData() {
    return ApiService::Instance().get_UserData();
}

void AchievementService::Init(UserDataStore& userData) {
    for (const auto& [key, definition] : MasterDataStore::Instance().Achievements) {
        (void)key;
        // The records have to exist before the sync is answered, because the answer only updates
        // records and adds none. A second Init on the same store appends a second record per id,
        // and Find reaches only the first.
        if (definition) userData.Achievements.push_back(std::make_shared<AchievementProgress>(definition));
    }
    Sync(SharedSuccess(), SharedError());
    // The sync does not raise this flag; OnPlayerUpdate does. Each Init replaces the object, so a
    // pointer taken earlier from get_Changed is no longer valid.
    changed_ = std::make_unique<ObservableValue<bool>>();
    // Keeps a repeated Init from registering the same handler twice.
    if (!listening_) {
        MessageHub::AddListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName,
                                                    {this, &AchievementService::OnPlayerUpdate});
        listening_ = true;
    }
}

void AchievementService::Sync(Callback onSuccess, ErrorCallback onError) {
    MarkBackgroundRequest(kSyncName);
    // The start event needs a matching finish event. ApplySyncResponse and OnSyncFailed both send
    // it, and the path without a client goes through OnSyncFailed for that reason.
    BackendEvents::BroadcastRequestStarted(kSyncName);
    WebRequestClient* const client = ServiceLocator::Find<WebRequestClient>();
    // Without the game's own backend the records stay open, as after a failed answer.
    if (!client) {
        OnSyncFailed(onError);
        return;
    }
    client->Send<ApiEnvelope<AchievementsReply>>(
        HttpMethod::GET, kSyncPath, "", nullptr, &AchievementService::ShowSyncError,
        [onSuccess](const SyncResponse& response) { ApplySyncResponse(response, onSuccess); },
        [onError](const WebResponse<>&) { OnSyncFailed(onError); }, true);
}

void AchievementService::ApplySyncResponse(const SyncResponse& response, const Callback& onSuccess) {
    // Looked up when the answer arrives, not when the request was sent, so the status goes to the
    // user data that is current by then.
    UserDataStore* const userData = CurrentUserData();
    // The outer get_Data gives the response's envelope, the inner one the reply inside it. If the
    // reply or the user data is missing, no record changes, but the finish event and onSuccess
    // still follow.
    const auto& reply = response.get_Data().get_Data();
    if (userData && reply) {
        for (const AchievementStatusRecord& status : reply->achievements) {
            AchievementProgress* const progress = Find(*userData, status.metadata_id);
            if (!progress) {
                DebugLog::LogWarning(kUnknownId + status.metadata_id);
                continue;
            }
            try {
                progress->ApplyServerStatus(&status);
            } catch (const std::exception& e) {
                DebugLog::LogError(
                    platform::Format(kApplyFailed, {status.metadata_id, std::string(e.what())}));
            }
        }
    }
    BackendEvents::BroadcastRequestFinished(kSyncName);
    if (onSuccess) onSuccess();
}

void AchievementService::OnSyncFailed(const ErrorCallback& onError) {
    BackendEvents::BroadcastRequestFinished(kSyncName);
    if (onError) onError(kSyncFailed);
}

void AchievementService::ShowSyncError(std::function<void()> retry) {
    ModelDialogs::ShowServerError(kSyncFailed, std::move(retry));
}

std::int32_t AchievementService::GetBadgeCount() {
    const UserDataStore* const userData = CurrentUserData();
    if (!userData) return 0;
    std::int32_t count = 0;
    for (const auto& progress : userData->Achievements) {
        // With one open achievement, one completed and one completed and claimed, the count is 1.
        if (progress && progress->get_IsCompleted() && !progress->get_IsRewardClaimed()) ++count;
    }
    return count;
}

void AchievementService::OnPlayerUpdate(const PlayerUpdateRecord& update) {
    const auto& list = update.achievementsUpdate;
    // An update without achievement records leaves the change flag alone.
    if (!list.is_array() || list.empty()) return;
    UserDataStore* const userData = CurrentUserData();
    if (userData) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // One damaged record must not keep the others from the player.
            AchievementStatusRecord status;
            try {
                // The path gives the record's position in the update, for example
                // /achievementsUpdate/2 for the third. A record that cannot be read has no id to
                // log, so the message below names the index.
                status = platform::backend::RecordJson::Read<AchievementStatusRecord>(
                    list[i], "/achievementsUpdate/" + std::to_string(i));
            } catch (const std::exception& e) {
                DebugLog::LogError(
                    platform::Format(kApplyFailed, {std::to_string(i), std::string(e.what())}));
                continue;
            }
            AchievementProgress* const progress = Find(*userData, status.metadata_id);
            // Unlike in the sync, an unknown id is skipped here without a log entry.
            if (!progress) continue;
            progress->ApplyServerStatus(&status);
            if (progress->get_IsCompleted() && progress->get_Definition())
                AnalyticsReports::ReportAchievementCompleted(progress->get_Definition()->Id,
                                                             progress->get_Definition()->Title);
        }
    }
    // Raised for every non-empty list, even when no record could be applied. The flag is null
    // until Init has created it.
    if (changed_) changed_->set_Value(true);
}

void AchievementService::OnDestroy() {
    if (!listening_) return;
    // Has to name the same object and method as the registration in Init for the hub to find the
    // entry.
    MessageHub::RemoveListener<PlayerUpdateRecord>(PlayerUpdateEvent::EventName,
                                                   {this, &AchievementService::OnPlayerUpdate});
    listening_ = false;
}
