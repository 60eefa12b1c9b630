#pragma once
// The analytics server's client: a handshake (retried with exponential backoff, given up after the
// tenth failed attempt) gives a session key, the server time and the upload interval, and its response
// the session cookie; uploads then POST JSON with that cookie and two headers built from the handshake.
// One handshake and one upload at a time. Requests run through WebRequestRunner; every outcome reaches
// the caller as text through its callbacks. Main thread only. The session key and the cookie are never
// logged.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/backend/analytics/analytics_handshake.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/web_request_runner.h"
#include "platform/core/coroutine.h"
#include "platform/net/http_web_request.h"

class HttpService : public BaseBehaviour {
public:
    using TextCallback = std::function<void(const std::string& text)>;
    using HeaderList = std::vector<std::pair<std::string, std::string>>;
    using ServerTimeCallback = std::function<void(std::chrono::system_clock::time_point serverTime)>;

    static constexpr const char* kHandshakeCompletedEvent = "AnalyticsHandshakeCompleted";
    static constexpr const char* kHandshakePath = "/handshake";
    static constexpr const char* kUploadPath = "/events";
    static constexpr const char* kContentType = "application/json";
    // With '=' the name takes the 12 characters cut off the cookie header.
    static constexpr const char* kCookieName = "analyticsid";
    static constexpr std::size_t kCookiePrefixLength = 12;
    static constexpr const char* kCookieHeader = "Set-Cookie";
    static constexpr const char* kSessionHeader = "X-Analytics-Session";
    static constexpr const char* kClientHeader = "X-Analytics-Client";
    static constexpr const char* kClientValue = "fighters";
    static constexpr const char* kBodySeparator = " | ";
    static constexpr const char* kNoStream = "HttpService: the response has no body";
    static constexpr const char* kExceptionPrefix = "HttpService: ";

    std::int32_t State = 1;
    std::string BaseUrl;
    bool IsHandshaking = false;
    std::optional<AnalyticsHandshake> LastHandshake;
    float RetryDelay = 0.0f;
    float InitialRetryDelay = 1.0f;
    std::int32_t Attempt = 1;
    std::int32_t MaxAttempts = 10;
    std::string SessionCookie;
    HeaderList Headers;
    TextCallback LogSink;
    bool IsUploading = false;
    // Receives the server time of each handshake (the application settings' date-time).
    ServerTimeCallback ServerTimeSetter;

    // The registered service (ServiceLocator; raises when none is registered).
    static HttpService& Instance();

    void Init(bool force, std::string url, TextCallback logSink);
    void PostJson(const std::string& json, TextCallback onSuccess, TextCallback onError);
    void Handshake();

    // (2^n - 1) * 0.5 seconds.
    static float Backoff(int n);

    // The handshake answer; std::runtime_error (not quoting the text), RecordJsonError or nlohmann's
    // errors when it is not one.
    static AnalyticsHandshake ParseHandshake(const std::string& text);
    // The session cookie of a response: the cookie header up to its first ';' without the name and '=';
    // std::runtime_error when the header is missing or too short.
    static std::string CookieFrom(const platform::net::HttpWebResponse& response);

    // -- The steps, open for tests. --
    void OnHandshakeSucceeded(const std::string& text);
    void OnHandshakeFailed(const std::string& error);
    HeaderList BuildHeaders() const;
    void SendRequest(const std::string& url, TextCallback onSuccess, TextCallback onError,
                     const std::string& method, const HeaderList* headers, const std::string* body);
    std::shared_ptr<platform::net::HttpWebRequest> CreateRequest(WebRequestRunner& runner,
                                                                 const std::string& url,
                                                                 const std::string& method,
                                                                 const HeaderList* headers) const;
    void HandleResponse(const WebRequestRunner::State& result, const TextCallback& onSuccess,
                        const TextCallback& onError);

private:
    platform::Routine RetryLoop();
    platform::Routine RequestRoutine(std::shared_ptr<WebRequestRunner> runner,
                                     std::shared_ptr<platform::net::HttpWebRequest> request,
                                     std::optional<std::string> body,
                                     std::function<void(const WebRequestRunner::State&)> completion);
    void ReportException(const std::string& url, const std::exception& error, const TextCallback& onError);
    void Log(const std::string& line) const;
};
