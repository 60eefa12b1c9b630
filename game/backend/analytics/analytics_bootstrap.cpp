#include "game/backend/analytics/analytics_bootstrap.h"

#include <memory>

#include "game/backend/analytics/http_service.h"
#include "game/backend/game_analytics_tracker.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/component.h"

void AnalyticsBootstrap::OnHandshakeCompleted(const AnalyticsHandshake& /*handshake*/) {
    DebugLog::Log(kHandshakeLogLine);
}

void AnalyticsBootstrap::Setup(platform::Component& component, const std::string& endpointUrl,
                               std::int32_t diagnostic) {
    const MessageCallback<AnalyticsHandshake> logLine(&AnalyticsBootstrap::OnHandshakeCompleted);
    // Equal delegates: a second set-up does not log twice.
    MessageHub::RemoveListener<AnalyticsHandshake>(HttpService::kHandshakeCompletedEvent, logLine);
    MessageHub::AddListener<AnalyticsHandshake>(HttpService::kHandshakeCompletedEvent, logLine);

    // The tracker is a plain service; the HTTP service is a component of the analytics object.
    if (!ServiceLocator::Find<AnalyticsTracker>())
        ServiceLocator::Register(std::make_shared<GameAnalyticsTracker>());
    const platform::Ref<HttpService> http = GameObjectUtil::GetOrAddComponent<HttpService>(&component);
    if (http && ServiceLocator::Find<HttpService>() != http.get()) ServiceLocator::Register(http);

    GameAnalyticsTracker::get_Instance().Init(endpointUrl, diagnostic != 0);
}
