#include "platform/backend/local_web_routes.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "platform/backend/cloudscript/player_state.h"
#include "platform/backend/local_backend.h"
#include "platform/backend/title_contract.h"
#include "platform/net/local_http_router.h"

namespace platform::backend {

namespace {

bool HasSession(const net::HttpRequestSpec& request) {
    for (const auto& [name, value] : request.headers) {
        if (name == LocalWebRoutes::kSessionHeader && !value.empty()) return true;
    }
    return false;
}

bool Flag(const nlohmann::ordered_json& state, const char* name) {
    const auto it = state.find(name);
    return it != state.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

void LocalWebRoutes::Install(const std::string& authenticatePath) {
    net::LocalHttpRouter::Instance().Add("POST", authenticatePath, [](const net::HttpRequestSpec& request) {
        static std::atomic<int> issued{0};
        const auto body = nlohmann::json::parse(request.body.begin(), request.body.end(), nullptr, false);
        if (!body.is_object() || body.empty())
            return net::LocalHttpRouter::Reply(400, "expected a JSON object");
        const nlohmann::json reply = {
            {"response", {{"sessionKey", "local-session-" + std::to_string(++issued)}}}};
        return net::LocalHttpRouter::Reply(200, reply.dump());
    });
}

void LocalWebRoutes::InstallAchievementStatus(LocalBackend& backend) {
    namespace claim = title_contract::achievement_claim;
    net::LocalHttpRouter::Instance().Add(
        "GET", title_contract::achievement_sync::kPath, [&backend](const net::HttpRequestSpec& request) {
            if (!HasSession(request) || !backend.IsLoggedIn())
                return net::LocalHttpRouter::Reply(401, "no session");
            CloudScriptContext context{backend.PlayerId(), backend.Database(), backend.Title(), 0};
            nlohmann::ordered_json states =
                PlayerState::Load(context, claim::kStates, nlohmann::ordered_json::object());
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            if (states.is_object()) {
                for (const auto& [id, state] : states.items()) {
                    if (!state.is_object()) continue;
                    // Claimed is 2, completed 1, open 0: the status record's codes.
                    const int status = Flag(state, claim::kClaimed)     ? 2
                                       : Flag(state, claim::kCompleted) ? 1
                                                                        : 0;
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

}  // namespace platform::backend
