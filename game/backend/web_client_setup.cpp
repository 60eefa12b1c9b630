/*
 * Wires up the web clients in one pass and lets their answers arrive through callbacks.
 * UseLocalRoutes, when wanted, has to come before Run, because Run takes the addresses from the
 * settings as it configures the clients. The authentication and calendar callbacks write into the
 * caller's Outcome by reference, so an unset field means that no answer has been recorded.
 */
#include "game/backend/web_client_setup.h"

#include "game/backend/analytics/http_service.h"
#include "game/data/app_settings.h"
#include "game/data/model_dialogs.h"
#include "game/framework/service_locator.h"
#include "platform/backend/local_web_routes.h"
#include "platform/core/game_object.h"

namespace {

constexpr const char* kAuthenticationFailed = "WebClientSetup: the web client could not authenticate";

}  // namespace

void WebClientSetup::UseLocalRoutes(platform::backend::LocalBackend& backend, AppSettings& settings) {
    using platform::backend::LocalWebRoutes;
    settings.customBackendUrlPrefix = kLocalBackendUrl;
    // The prefix belongs to the address only: analyticsUrl becomes "local:/analytics", while the
    // routes below are installed under paths starting with "/analytics".
    settings.analyticsUrl = std::string(kLocalBackendUrl) + kLocalAnalyticsPath;
    LocalWebRoutes::Install(WebRequestClient::kAuthenticatePath);
    LocalWebRoutes::InstallAchievementClaim(backend, WebRequestClient::kSessionHeader);
    LocalWebRoutes::InstallAchievementStatus(backend);
    LocalWebRoutes::InstallLeaderboard(backend);
    LocalWebRoutes::InstallAnalytics(std::string(kLocalAnalyticsPath) + HttpService::kHandshakePath,
                                     std::string(kLocalAnalyticsPath) + HttpService::kUploadPath);
}

WebClientSetup::Clients WebClientSetup::Run(platform::GameObject& host, const AppSettings& settings,
                                            IPlayerUpdateHandler* updates,
                                            const std::string& authenticationValue, Outcome& outcome) {
    Clients clients;
    clients.web = host.AddComponent<WebRequestClient>();
    ServiceLocator::Register(clients.web);
    clients.web->Configure(settings.customBackendUrlPrefix, updates);
    const platform::Ref<WebRequestClient> web = clients.web;
    // A success without a session key records false; a transport error records nothing, so
    // authenticated stays unset unless a retry gets through.
    clients.web->Authenticate(
        authenticationValue, [web, &outcome] { outcome.authenticated = web && web->SessionKey.has_value(); },
        [](WebRequestClient::RetryAction retry) {
            ModelDialogs::ShowServerError(kAuthenticationFailed, retry);
        });

    const platform::Ref<AnalyticsBootstrap> bootstrap = host.AddComponent<AnalyticsBootstrap>();
    AnalyticsBootstrap::Setup(*bootstrap, settings.analyticsUrl, settings.appEnvironment != kLiveEnvironment);
    clients.analytics = ServiceLocator::Find<HttpService>();

    clients.calendar = host.AddComponent<CalendarEventsClient>();
    // An empty setting leaves the component's own token in place. Token and calendar id have to be
    // set before the request goes out.
    if (!settings.calendarAccessToken.empty()) clients.calendar->AccessToken = settings.calendarAccessToken;
    clients.calendar->CalendarId = settings.calendarId;
    clients.calendar->RequestEvents(
        [&outcome](const std::string& events) {
            // Exceptions are off, so malformed text gives a discarded value, which is no array and
            // reads "events 0"; a two-element array reads "events 2".
            const auto parsed = nlohmann::ordered_json::parse(events, nullptr, false);
            outcome.calendar = "events " + std::to_string(parsed.is_array() ? parsed.size() : 0);
        },
        [&outcome](const std::string& error) { outcome.calendar = error; });
    return clients;
}
