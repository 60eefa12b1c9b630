/*
 * Builds, sends and copies the requests that the header's templates drive. Send takes its address
 * from UrlFor, Run awaits SendRoutine before the reply is judged, and Retry starts a copy from
 * CloneRequest. Authenticate takes the same path and fills SessionKey, which later Send calls
 * attach on request.
 */
#include "game/backend/transport/web_request_client.h"

#include <stdexcept>

#include "game/framework/life_guard.h"

void WebRequestClient::Configure(std::string baseUrl, IPlayerUpdateHandler* updateHandler) {
    DebugLog::Log(std::string(kConfigureFormat), baseUrl);
    // Moved only after the log line has read it.
    BaseUrl = std::move(baseUrl);
    UpdateHandler = updateHandler;
}

// The request is taken by value so that the coroutine's own frame keeps it alive while suspended.
platform::Routine WebRequestClient::SendRoutine(std::shared_ptr<platform::net::WebRequest> request,
                                                std::function<void()> completion) {
    DebugLog::Log(std::string(kSendFormat), request->method(), request->url());
    co_await request->SendWebRequest();
    completion();
}

std::string WebRequestClient::UrlFor(std::string_view path) const {
    std::string url = BaseUrl;
    if (!path.starts_with(kPathSeparator)) url += kPathSeparator;
    url += path;
    return url;
}

void WebRequestClient::Authenticate(const std::string& value, std::function<void()> completion,
                                    TransportErrorHandler retry) {
    if (!retry) throw std::invalid_argument("WebRequestClient::Authenticate needs a retry policy");
    nlohmann::ordered_json body;
    body[kAuthenticateKey] = value;
    Send<ApiEnvelope<AuthenticationReply>>(
        HttpMethod::POST, kAuthenticatePath, {}, body, std::move(retry),
        WhileAlive(*this,
                   [this, completion](const WebResponse<ApiEnvelope<AuthenticationReply>>& response) {
                       // A reply without a data part leaves the old key in place, yet the
                       // completion still runs.
                       if (const auto& data = response.get_Data().get_Data()) SessionKey = data->sessionKey;
                       if (completion) completion();
                   }),
        [completion](const WebResponse<>&) {
            // Also reached when a success reply cannot be parsed.
            if (completion) completion();
        },
        false);
}

std::shared_ptr<platform::net::WebRequest> WebRequestClient::CloneRequest(
    const platform::net::WebRequest& request) const {
    auto copy = std::make_shared<platform::net::WebRequest>(request.url(), request.method());
    if (request.uploadData()) copy->setUploadData(*request.uploadData());
    if (const auto content = request.GetRequestHeader(kContentHeader))
        copy->SetRequestHeader(kContentHeader, *content);
    // Carries over the key the old request was sent with, not the current SessionKey.
    if (const auto session = request.GetRequestHeader(HeaderName))
        copy->SetRequestHeader(HeaderName, *session);
    return copy;
}

std::string WebRequestClient::DescribeParseError(const std::exception& error) {
    // parse_error derives from the library's exception class, so it must be tested before the
    // general case below.
    if (const auto* parse = dynamic_cast<const nlohmann::ordered_json::parse_error*>(&error)) {
        return "not JSON (byte " + std::to_string(parse->byte) + ")";
    }
    if (dynamic_cast<const nlohmann::ordered_json::exception*>(&error)) return "a member has the wrong type";
    return error.what();
}
