#pragma once
// Puts the analytics services in place during boot: the HTTP service on the given component's object
// and the game's tracker in the service locator, then starts the tracker.
#include <cstdint>
#include <string>

#include "game/backend/analytics/analytics_handshake.h"
#include "game/framework/base_behaviour.h"

namespace platform {
class Component;
}

class AnalyticsBootstrap : public BaseBehaviour {
public:
    static constexpr const char* kHandshakeLogLine = "Analytics: handshake completed";

    // `endpointUrl` is the analytics address; `diagnostic` not 0 keeps the queue on a refused batch.
    // A second call registers nothing new and leaves the started tracker as it is.
    static void Setup(platform::Component& component, const std::string& endpointUrl,
                      std::int32_t diagnostic);

private:
    static void OnHandshakeCompleted(const AnalyticsHandshake& handshake);
};
