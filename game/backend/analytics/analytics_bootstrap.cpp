#include "game/backend/analytics/analytics_bootstrap.h"

#include <memory>

#include "game/backend/analytics/http_service.h"
#include "game/backend/game_analytics_tracker.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

void AnalyticsBootstrap::OnHandshakeCompleted(const AnalyticsHandshake& /*handshake*/) {
    DebugLog::Log(kHandshakeLogLine);
}

void AnalyticsBootstrap::Setup(platform::Component& component, const std::string& endpointUrl,
                               std::int32_t diagnostic) {
    const MessageCallback<AnalyticsHandshake> logLine(&AnalyticsBootstrap::OnHandshakeCompleted);
    // Equal delegates: a second set-up does not log twice.
    MessageHub::RemoveListener<AnalyticsHandshake>(HttpService::kHandshakeCompletedEvent, logLine);
    MessageHub::AddListener<AnalyticsHandshake>(HttpService::kHandshakeCompletedEvent, logLine);

    // The tracker and the HTTP service are components of the analytics object; the tracker takes the
    // application's pause and quit messages there.
    AnalyticsTracker::RegisterType(platform::TypeRegistry::instance());
    const platform::Ref<HttpService> http = GameObjectUtil::GetOrAddComponent<HttpService>(&component);
    if (http && ServiceLocator::Find<HttpService>() != http.get()) ServiceLocator::Register(http);
    if (!ServiceLocator::Find<AnalyticsTracker>()) {
        const platform::Ref<GameAnalyticsTracker> tracker =
            GameObjectUtil::GetOrAddComponent<GameAnalyticsTracker>(&component);
        ServiceLocator::Register(tracker);
    }

    GameAnalyticsTracker::get_Instance().Init(endpointUrl, diagnostic != 0);
}
