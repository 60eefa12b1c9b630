#pragma once
// The scene component that talks to the game's own HTTP backend: JSON requests under a base URL, a
// session header from the authentication reply, replies in the ApiEnvelope form whose update part goes
// to the update handler. A "local:" base URL answers in process (LocalHttpRouter). Main thread only.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/backend/transport/api_envelope.h"
#include "game/backend/transport/http_method.h"
#include "game/data/i_player_update_handler.h"
#include "game/backend/transport/web_request_routine.h"
#include "game/backend/transport/web_response.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/debug_log.h"
#include "platform/backend/record_json.h"
#include "platform/core/coroutine.h"
#include "platform/net/web_request.h"

// The authentication reply's payload; the session key is its first member.
struct AuthenticationReply {
    std::string sessionKey;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("sessionKey", &AuthenticationReply::sessionKey));
};

class WebRequestClient : public BaseBehaviour {
public:
    using RetryAction = std::function<void()>;
    using TransportErrorHandler = std::function<void(RetryAction retry)>;
    using HttpErrorHandler = std::function<void(const WebResponse<>& response)>;
    template <class T>
    using SuccessHandler = std::function<void(const WebResponse<T>& response)>;

    static constexpr const char* kSessionHeader = "X-Session-Key";
    static constexpr const char* kPathSeparator = "/";
    static constexpr const char* kContentHeader = "Content-Type";
    static constexpr const char* kContentType = "application/json";
    static constexpr const char* kAuthenticatePath = "/auth";
    static constexpr const char* kAuthenticateKey = "key";

    const std::string HeaderName = kSessionHeader;
    std::string BaseUrl;
    // Null until an authentication reply stores it. Never logged.
    std::optional<std::string> SessionKey;
    IPlayerUpdateHandler* UpdateHandler = nullptr;

    void Configure(std::string baseUrl, IPlayerUpdateHandler* updateHandler);

    // Posts the value to the authentication route; a success stores the session key, an HTTP error keeps
    // the old one, and both run the completion. A transport error goes to the retry policy, which must
    // be given (std::invalid_argument otherwise).
    void Authenticate(const std::string& value, std::function<void()> completion,
                      TransportErrorHandler retry);

    // A new, unsent request with the old one's URL, method, body, content header and session header.
    std::shared_ptr<platform::net::WebRequest> CloneRequest(const platform::net::WebRequest& request) const;

    // Sends body (null: none) to BaseUrl + path; `unused` is kept for the callers' argument order. The
    // handlers may be null. Returns the started coroutine.
    template <class T>
    platform::Coroutine Send(const HttpMethod& method, std::string_view path, std::string_view unused,
                             const nlohmann::ordered_json& body,
                             typename WebRequestRoutine<T>::TransportErrorHandler onTransportError,
                             SuccessHandler<T> onSuccess, HttpErrorHandler onHttpError,
                             bool withSessionHeader) {
        (void)unused;
        auto request = std::make_shared<platform::net::WebRequest>(UrlFor(path), method.ToString());
        if (!body.is_null()) {
            const std::string text = body.dump();
            request->setUploadData({text.begin(), text.end()});
            request->SetRequestHeader(kContentHeader, kContentType);
        }
        if (withSessionHeader && SessionKey) request->SetRequestHeader(HeaderName, *SessionKey);
        return Start<T>(std::move(request), std::move(onTransportError), std::move(onSuccess),
                        std::move(onHttpError));
    }

    template <class T>
    platform::Coroutine Start(std::shared_ptr<platform::net::WebRequest> request,
                              typename WebRequestRoutine<T>::TransportErrorHandler onTransportError,
                              SuccessHandler<T> onSuccess, HttpErrorHandler onHttpError) {
        auto routine =
            std::make_shared<WebRequestRoutine<T>>(*this, std::move(request), std::move(onTransportError),
                                                   std::move(onSuccess), std::move(onHttpError));
        return StartCoroutine(WebRequestRoutine<T>::Run(std::move(routine)));
    }

    // Logs and sends the request, then runs the completion once it has finished. (Not a template: some
    // compilers mishandle coroutines in class templates.)
    static platform::Routine SendRoutine(std::shared_ptr<platform::net::WebRequest> request,
                                         std::function<void()> completion);

    // The full URL of a path: the separator is put in front when the path lacks it.
    std::string UrlFor(std::string_view path) const;

    static constexpr const char* kConfigureFormat = "WebRequestClient: backend at {0}";
    static constexpr const char* kSendFormat = "WebRequestClient: {0} {1}";
    static constexpr const char* kHttpErrorFormat = "WebRequestClient: {0} answered {1}";
    static constexpr const char* kTransportErrorFormat = "WebRequestClient: {0} failed: {1}";
    static constexpr const char* kUnreadableFormat =
        "WebRequestClient: the reply of {0} ({1}) is not readable: {2}";

    // Why a body did not parse, without quoting the body (it may hold a session key).
    static std::string DescribeParseError(const std::exception& error);
};

template <class T>
WebRequestRoutine<T>::WebRequestRoutine(WebRequestClient& client,
                                        std::shared_ptr<platform::net::WebRequest> request,
                                        TransportErrorHandler onTransportError, SuccessHandler onSuccess,
                                        HttpErrorHandler onHttpError)
    : client_(client),
      request_(std::move(request)),
      onTransportError_(std::move(onTransportError)),
      onSuccess_(std::move(onSuccess)),
      onHttpError_(std::move(onHttpError)) {}

template <class T>
platform::Routine WebRequestRoutine<T>::Run(std::shared_ptr<WebRequestRoutine> self) {
    auto request = self->request_;
    return WebRequestClient::SendRoutine(std::move(request), [self = std::move(self)] { self->Complete(); });
}

template <class T>
void WebRequestRoutine<T>::Complete() {
    const platform::net::WebRequest& request = *request_;
    if (request.isNetworkError()) {
        if (onTransportError_) {
            onTransportError_([self = this->shared_from_this()] { self->Retry(); });
        } else {
            DebugLog::LogError(std::string(WebRequestClient::kTransportErrorFormat), request.url(),
                               request.error());
        }
        return;
    }
    responseCode_ = request.responseCode();
    if (responseCode_ < 200 || responseCode_ >= 400) {
        DebugLog::Log(std::string(WebRequestClient::kHttpErrorFormat), request.url(), responseCode_);
        if (onHttpError_) onHttpError_(WebResponse<>(request));
        return;
    }
    std::optional<WebResponse<T>> response;
    try {
        response.emplace(request);
    } catch (const std::exception& e) {
        // Waiting callers must hear of it: the unreadable reply takes the HTTP-error path.
        DebugLog::LogError(std::string(WebRequestClient::kUnreadableFormat), request.url(), responseCode_,
                           WebRequestClient::DescribeParseError(e));
        if (onHttpError_) onHttpError_(WebResponse<>(request));
        return;
    }
    if (WebRequestClient* client = client_.get(); client && client->UpdateHandler) {
        if constexpr (requires { response->get_Data().get_Update(); }) {
            const auto& update = response->get_Data().get_Update();
            client->UpdateHandler->ApplyUpdate(update ? &*update : nullptr);
        }
    }
    if (onSuccess_) onSuccess_(*response);
}

template <class T>
void WebRequestRoutine<T>::Retry() {
    WebRequestClient* client = client_.get();
    if (!client) return;  // the client is gone, and its coroutines with it
    client->Start<T>(client->CloneRequest(*request_), onTransportError_, onSuccess_, onHttpError_);
}
