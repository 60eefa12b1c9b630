#pragma once
// The local backend's answers to the game's own web routes, on the in-process router, so a "local:"
// base URL works without a network: the authentication route hands out a fresh session key, and the
// achievement status route answers the logged-in player's achievement states.
#include <string>

namespace platform::backend {

class LocalBackend;

class LocalWebRoutes {
public:
    // The header a session key travels in.
    static constexpr const char* kSessionHeader = "X-Session-Key";

    static void Install(const std::string& authenticatePath);
    // The route reads the backend's player state: remove it before the backend goes.
    static void InstallAchievementStatus(LocalBackend& backend);
};

}  // namespace platform::backend
