/*
 * Answers the game's web requests in process by adding handlers to the shared LocalHttpRouter. The
 * authentication route puts each key it issues into one process-wide set, and the claim, status
 * and leaderboard routes look there before they touch the backend, so a client has to authenticate
 * first. Those three also need a player logged in to the LocalBackend and act for that player,
 * whoever the key was issued to. Their handlers hold the backend by reference, so it must outlive
 * the routes. The analytics routes stand apart and use neither the set nor the backend.
 */
#include "platform/backend/local_web_routes.h"

#include <algorithm>
#include <string>
#include <cctype>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/backend/cloudscript/achievement_claim_function.h"
#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/local_backend.h"
#include "platform/backend/title_contract.h"
#include "platform/core/random_bytes.h"
#include "platform/core/time.h"
#include "platform/net/local_http_router.h"

namespace platform::backend {

namespace {

// The session keys issued so far. Nothing takes a key out again, so a key stays valid until the
// process ends. Hold the mutex for each look at the set and each change to it.
struct Sessions {
    std::mutex mutex;
    std::set<std::string> issued;
};

// A function-local static is built on first use, and C++ makes that construction thread-safe, so
// the order in which routes are installed does not matter.
Sessions& sessions() {
    static Sessions instance;
    return instance;
}

// The lambda takes an unsigned char because std::tolower is undefined for a negative char value
// other than EOF.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// HTTP header names ignore case, so "x-session-key" matches "X-Session-Key", while the key itself
// must match exactly. The lock is held for the whole scan because the lambda reads the set for
// each header whose name fits.
bool hasSession(const net::HttpRequestSpec& request, const std::string& header) {
    const std::string name = lower(header);
    Sessions& all = sessions();
    const std::lock_guard lock(all.mutex);
    return std::any_of(request.headers.begin(), request.headers.end(), [&](const auto& entry) {
        return lower(entry.first) == name && all.issued.count(entry.second) > 0;
    });
}

// A flag counts as set only when it is present and a real JSON true: a missing entry, the number 1
// or the string "true" all read as false, and none of them throws.
bool Flag(const nlohmann::ordered_json& state, const char* name) {
    const auto it = state.find(name);
    return it != state.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

void LocalWebRoutes::Install(const std::string& authenticatePath) {
    net::LocalHttpRouter::Instance().Add("POST", authenticatePath, [](const net::HttpRequestSpec& request) {
        // With exceptions turned off, text that does not parse gives a discarded value. That is no
        // object, so malformed JSON gets the same 400 as an array would. An empty object is
        // refused here too, unlike on the claim route.
        const auto body = nlohmann::json::parse(request.body.begin(), request.body.end(), nullptr, false);
        if (!body.is_object() || body.empty()) return net::LocalHttpRouter::Reply(400, kBadBody);
        // A key is a credential: from the system's random source, never a count.
        const std::string key = RandomBytes::Hex(16);
        {
            // The key is recorded before the reply is built, so it is already valid when the
            // client first sends it back. The inner block lets go of the lock before the JSON
            // work.
            Sessions& all = sessions();
            const std::lock_guard lock(all.mutex);
            all.issued.insert(key);
        }
        const nlohmann::json reply = {{"response", {{"sessionKey", key}}}};
        return net::LocalHttpRouter::Reply(200, reply.dump());
    });
}

void LocalWebRoutes::InstallAnalytics(const std::string& handshakePath, const std::string& uploadPath) {
    auto& router = net::LocalHttpRouter::Instance();
    router.Add("GET", handshakePath, [](const net::HttpRequestSpec&) {
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(Time::wallClock().time_since_epoch());
        // This key does not go into the issued set, so it opens none of the session-checked
        // routes.
        const nlohmann::json reply = {{"sessionKey", RandomBytes::Hex(16)},
                                      {"serverTime", now.count()},
                                      {"uploadInterval", kAnalyticsUploadInterval}};
        net::HttpResult result = net::LocalHttpRouter::Reply(200, reply.dump());
        result.headers.emplace("set-cookie",
                               std::string(kAnalyticsCookie) + "=" + RandomBytes::Hex(8) + "; path=/");
        return result;
    });
    router.Add("POST", uploadPath,
               [](const net::HttpRequestSpec&) { return net::LocalHttpRouter::Reply(200, "{}"); });
}

// Maps the exact, case-sensitive error name to a status. A name not listed here falls through to
// 400, so a new script error that needs its own status needs a line here.
long LocalWebRoutes::StatusOf(const std::string& scriptError) {
    if (scriptError == "AccessDenied") return 403;
    if (scriptError == "AlreadyClaimed") return 409;
    if (scriptError == "ItemNotFound") return 404;
    return 400;
}

void LocalWebRoutes::InstallAchievementClaim(LocalBackend& backend, const std::string& sessionHeader) {
    namespace claim = title_contract::achievement_claim;
    // The header name is captured by value because the handler outlives this call; the backend is
    // captured by reference and has to stay alive as long as the route does.
    net::LocalHttpRouter::Instance().Add(
        "POST", claim::kRoute, [&backend, sessionHeader](const net::HttpRequestSpec& request) {
            // The session is checked before the login, so a request that lacks both gets the
            // kNoSession text.
            if (!hasSession(request, sessionHeader)) return net::LocalHttpRouter::Reply(401, kNoSession);
            if (!backend.IsLoggedIn()) return net::LocalHttpRouter::Reply(401, kNotLoggedIn);
            const auto body =
                nlohmann::ordered_json::parse(request.body.begin(), request.body.end(), nullptr, false);
            if (!body.is_object()) return net::LocalHttpRouter::Reply(400, kBadBody);
            const std::string player = backend.PlayerId();
            CloudScriptContext context{player, backend.Database(), backend.Title(), 0};
            // Only a CloudScriptFailure becomes an HTTP error here. An exception of an unrelated
            // type leaves the handler and reaches the router.
            try {
                const nlohmann::ordered_json granted = AchievementClaimFunction::Run(context, body);
                const nlohmann::ordered_json reply = {{"response", granted}};
                return net::LocalHttpRouter::Reply(200, reply.dump());
            } catch (const CloudScriptFailure& failure) {
                return net::LocalHttpRouter::Reply(StatusOf(failure.error()),
                                                   failure.error() + ": " + failure.what());
            }
        });
}

void LocalWebRoutes::InstallAchievementStatus(LocalBackend& backend) {
    namespace claim = title_contract::achievement_claim;
    net::LocalHttpRouter::Instance().Add(
        "GET", title_contract::achievement_sync::kPath, [&backend](const net::HttpRequestSpec& request) {
            if (!hasSession(request, kSessionHeader) || !backend.IsLoggedIn())
                return net::LocalHttpRouter::Reply(401, "no session");
            CloudScriptContext context{backend.PlayerId(), backend.Database(), backend.Title(), 0};
            nlohmann::ordered_json states =
                PlayerState::Load(context, claim::kStates, nlohmann::ordered_json::object());
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            // Stored states that are not an object give an empty list with status 200, not an
            // error. One malformed entry is skipped without losing the others.
            if (states.is_object()) {
                for (const auto& [id, state] : states.items()) {
                    if (!state.is_object()) continue;
                    // Claimed is 2, completed 1, open 0: the status record's codes.
                    const int status = Flag(state, claim::kClaimed)     ? 2
                                       : Flag(state, claim::kCompleted) ? 1
                                                                        : 0;
                    // Progress that is missing, textual or fractional is reported as 0, so an
                    // entry with a bad number still appears with its status.
                    const auto progress = state.find("progress");
                    list.push_back({{"metadata_id", id},
                                    {"progress", progress != state.end() && progress->is_number_integer()
                                                     ? progress->get<int>()
                                                     : 0},
                                    {"status", status}});
                }
            }
            nlohmann::ordered_json reply = nlohmann::ordered_json::object();
            reply["response"][title_contract::achievement_sync::kAchievements] = std::move(list);
            return net::LocalHttpRouter::Reply(200, reply.dump());
        });
}

void LocalWebRoutes::InstallLeaderboard(LocalBackend& backend) {
    namespace board = title_contract::leaderboard;
    auto& router = net::LocalHttpRouter::Instance();
    // Both endpoints share one handler. It captures own by value, since the loop variable is gone
    // by the time a request arrives.
    for (const bool own : {true, false}) {
        const std::string path =
            std::string(board::kRoutePrefix) + (own ? board::kOwnEndpoint : board::kTopEndpoint);
        router.Add("POST", path, [&backend, own](const net::HttpRequestSpec& request) {
            if (!hasSession(request, kSessionHeader) || !backend.IsLoggedIn())
                return net::LocalHttpRouter::Reply(401, kNoSession);
            const auto body =
                nlohmann::ordered_json::parse(request.body.begin(), request.body.end(), nullptr, false);
            if (!body.is_object()) return net::LocalHttpRouter::Reply(400, kBadBody);
            const auto count = body.find(board::kCountKey);
            const auto start = body.find(board::kStartKey);
            if (count == body.end() || !count->is_number_integer() || start == body.end() ||
                !start->is_number_integer())
                return net::LocalHttpRouter::Reply(400, kBadLeaderboardBody);
            // Both numbers are bounded as long long before any conversion to an index. A count of
            // -5 becomes 0 and gives an empty list; a start of -1 becomes 0, where a direct cast
            // to size_t would have made it a huge position.
            const long long wanted = std::clamp<long long>(count->get<long long>(), 0, board::kMaxCount);
            const long long first = std::max<long long>(start->get<long long>(), 0);
            const auto ranking = backend.Database().ranking(board::kStatisticCode);
            nlohmann::ordered_json entries = nlohmann::ordered_json::array();
            // The position is the zero-based index in the full ranking, so the leader has 0 in
            // both endpoints. The display name takes a separate query for each entry added.
            const auto add = [&](std::size_t position) {
                const auto& [player, amount] = ranking[position];
                entries.push_back({{board::kPlayerId, player},
                                   {board::kStatValue, amount},
                                   {board::kPosition, static_cast<int>(position)},
                                   {board::kDisplayName, backend.Database().displayName(player)}});
            };
            // The own entry ignores start, and count only switches it on or off: 0 gives an empty
            // list, any larger number the single entry. The ranking holds a player once at most,
            // so the loop adds no second one.
            if (own) {
                const std::string player = backend.PlayerId();
                for (std::size_t i = 0; i < ranking.size() && wanted > 0; ++i) {
                    if (ranking[i].first == player) add(i);
                }
            } else {
                // Stops at the end of the ranking or at the wanted number, whichever comes first.
                // With five players, first 3 and wanted 10, it adds positions 3 and 4; a start
                // past the end gives an empty list.
                for (std::size_t i = static_cast<std::size_t>(first);
                     i < ranking.size() && static_cast<long long>(entries.size()) < wanted; ++i)
                    add(i);
            }
            nlohmann::ordered_json reply = nlohmann::ordered_json::object();
            reply["response"][board::kEntries] = std::move(entries);
            return net::LocalHttpRouter::Reply(200, reply.dump());
        });
    }
}

}  // namespace platform::backend
