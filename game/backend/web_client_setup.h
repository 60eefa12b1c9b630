#pragma once
// The boot's set-up of the game's web clients, in the boot's order: the web request client registered,
// configured with the "customBackendUrlPrefix" setting and the update handler, then authenticated; the
// analytics services set up with the "analyticsUrl" setting; the calendar client given the calendar
// settings and asked for its events (without a token it sends nothing and answers at once).
#include <functional>
#include <optional>
#include <string>

#include "game/backend/analytics/analytics_bootstrap.h"
#include "game/backend/analytics/http_service.h"
#include "game/backend/misc/calendar_events_client.h"
#include "game/backend/transport/web_request_client.h"
#include "platform/core/object.h"

class AppSettings;
class IPlayerUpdateHandler;

namespace platform {
class GameObject;
}
namespace platform::backend {
class LocalBackend;
}

class WebClientSetup {
public:
    // The environment whose analytics are not diagnostic.
    static constexpr const char* kLiveEnvironment = "prod";

    struct Clients {
        platform::Ref<WebRequestClient> web;
        HttpService* analytics = nullptr;
        platform::Ref<CalendarEventsClient> calendar;
    };
    struct Outcome {
        std::optional<bool> authenticated;    // set when the authentication has answered
        std::optional<std::string> calendar;  // "events N" or the calendar's error
    };

    // The local set-up's addresses: the game's routes and the analytics server in process.
    static constexpr const char* kLocalBackendUrl = "local:";
    static constexpr const char* kLocalAnalyticsPath = "/analytics";

    WebClientSetup() = delete;

    // Points the settings' addresses at the local backend's routes and installs them. The routes read
    // the backend's player: remove them (LocalHttpRouter::Clear) before the backend goes.
    static void UseLocalRoutes(platform::backend::LocalBackend& backend, AppSettings& settings);

    // The clients as components of `host`. `authenticationValue` goes to the authentication route; a
    // transport error there opens the server-error box, whose closing tries again. `outcome` is filled
    // in as the answers come (it must outlive them).
    static Clients Run(platform::GameObject& host, const AppSettings& settings, IPlayerUpdateHandler* updates,
                       const std::string& authenticationValue, Outcome& outcome);
};
