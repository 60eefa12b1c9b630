#pragma once
// The local backend's answers to the game's own web routes, on the in-process router, so a "local:"
// base URL works without a network: the authentication route hands out a fresh session key, and the
// achievement claim route runs the title's claim for the player logged in to the local backend, and the
// achievement status route answers that player's achievement states.
#include <string>

namespace platform::backend {

class LocalBackend;

class LocalWebRoutes {
public:
    static constexpr const char* kNoSession = "no valid session key";
    static constexpr const char* kNotLoggedIn = "no player is logged in";
    static constexpr const char* kBadBody = "expected a JSON object";
    static constexpr const char* kBadLeaderboardBody = "expected integer count and start";
    // The header a session key travels in.
    static constexpr const char* kSessionHeader = "X-Session-Key";

    static void Install(const std::string& authenticatePath);
    // The claim route: only a request carrying, in the named header, a key the authentication route
    // issued is served. A success answers {"response": {"grantedItems": [...]}}; a refusal of the claim
    // answers an HTTP error whose body is the error name and message.
    static void InstallAchievementClaim(LocalBackend& backend, const std::string& sessionHeader);
    // The HTTP status a script error of the claim answers with.
    static long StatusOf(const std::string& scriptError);
    // The status route, served like the claim route to issued session keys only. It reads the
    // backend's player state: remove it before the backend goes.
    static void InstallAchievementStatus(LocalBackend& backend);
    // The leaderboard routes (title_contract::leaderboard), served like the status route: the players of
    // the database ranked by their experience balance. The own-entry endpoint answers the logged-in
    // player's entry; the top endpoint `count` entries from `start`. A body that is no object, or a count
    // or start that is no integer, answers 400.
    static void InstallLeaderboard(LocalBackend& backend);
    // The least analytics server: the handshake (GET) answers a fresh session key, the time and an upload
    // interval with a session cookie; the upload (POST) takes any body.
    static constexpr const char* kAnalyticsCookie = "analyticsid";
    static constexpr int kAnalyticsUploadInterval = 60;
    static void InstallAnalytics(const std::string& handshakePath, const std::string& uploadPath);
};

}  // namespace platform::backend
