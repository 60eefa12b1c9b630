#include "platform/backend/local_web_routes.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "platform/net/local_http_router.h"

namespace platform::backend {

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

}  // namespace platform::backend
