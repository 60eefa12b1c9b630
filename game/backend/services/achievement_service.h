#pragma once

// The achievement service: one progress record per achievement of the master data in the player's data,
// the player's status fetched from the game server over a web request, the achievement updates of later
// answers applied, and the count of achievements whose reward waits (the footer badge).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/backend/transport/achievements_reply.h"
#include "game/backend/transport/api_envelope.h"
#include "game/backend/transport/web_response.h"
#include "game/data/achievement_progress.h"
#include "game/framework/observable_value.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"

class UserDataStore;
struct PlayerUpdateRecord;

class AchievementService : public Service {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using SyncResponse = WebResponse<ApiEnvelope<AchievementsReply>>;

    static constexpr const char* kSyncPath = platform::backend::title_contract::achievement_sync::kPath;
    // The name of the sync in the request events and in the indicator's background group.
    static constexpr const char* kSyncName = "achievementSync";
    static constexpr const char* kSyncDone =
        "AchievementService: the achievements are in step with the server";
    static constexpr const char* kUnknownId = "AchievementService: the server names an unknown achievement: ";
    static constexpr const char* kApplyFailed =
        "AchievementService: the status of {0} cannot be applied: {1}";
    static constexpr const char* kSyncFailed = "AchievementService: the achievement status did not load";

    // The registered service, or null.
    static AchievementService* Instance() { return ServiceLocator::Find<AchievementService>(); }

    virtual ~AchievementService();

    // Null before Init.
    ObservableValue<bool>* get_Changed() const { return changed_.get(); }

    // Appends one open record per master-data achievement, in table order, to the player's data (the
    // list is not cleared), sends the sync, creates the change flag and listens to player updates.
    void Init(UserDataStore& userData);

    // The status request; success and error take the sync's outcome (either may be null).
    static void Sync(Callback onSuccess, ErrorCallback onError);
    // Each status record to the first record of its id; unknown ids are logged, a failing record does
    // not stop the others. Then request-finished and success.
    static void ApplySyncResponse(const SyncResponse& response, const Callback& onSuccess);
    // An HTTP failure: request-finished, then the error with the fixed text.
    static void OnSyncFailed(const ErrorCallback& onError);
    // A transport failure: the server-error box, whose closing sends the sync again.
    static void ShowSyncError(std::function<void()> retry);

    // Completed achievements whose reward is not claimed, over the player's data (0 without it).
    static std::int32_t GetBadgeCount();
    // An update's achievement records applied (completed ones reported again); nothing for none.
    void OnPlayerUpdate(const PlayerUpdateRecord& update);
    // Stops listening to player updates.
    void OnDestroy();

private:
    static UserDataStore* CurrentUserData();

    std::unique_ptr<ObservableValue<bool>> changed_;
    bool listening_ = false;
};
