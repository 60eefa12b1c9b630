/*
 * Runs the session with the analytics server over one shared request path. Init starts RetryLoop,
 * which calls Handshake between waits; State is 1 while trying, 2 once a session exists and 0
 * after giving up. Handshakes and uploads both go through SendRequest, RequestRoutine and
 * HandleResponse, which takes the cookie and passes the outcome on as text. The handshake
 * callbacks update State, Attempt and RetryDelay, which the loop reads on a later pass. PostJson
 * depends on the cookie and on the Headers that a finished handshake leaves behind.
 */
#include "game/backend/analytics/http_service.h"

#include <stdexcept>

#include "game/data/bounded_json.h"
#include "game/framework/life_guard.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "platform/core/time.h"

HttpService& HttpService::Instance() {
    return ServiceLocator::Get<HttpService>();
}

void HttpService::Log(const std::string& line) const {
    // Calling an empty std::function throws, so without a sink the line is dropped.
    if (LogSink) LogSink(line);
}

float HttpService::Backoff(int n) {
    // 2^n by repeated squaring.
    float power = 1.0f;
    float base = 2.0f;
    // For n = 10 (binary 1010) base runs through 2, 4, 16 and 256; power takes the 4 and the 256,
    // which gives 1024 and a result of 511.5. For n of 0 or less the loop is skipped and the
    // result is 0.
    for (int e = n; e > 0; e >>= 1) {
        if (e & 1) power *= base;
        base *= base;
    }
    return (power - 1.0f) * 0.5f;
}

void HttpService::Init(bool force, std::string url, TextCallback logSink) {
    // Set first, so that the line about a forced start already reaches the new sink.
    LogSink = std::move(logSink);
    if (force) Log("HttpService: forced re-initialisation");
    BaseUrl = std::move(url);
    // Has to come before the loop starts: RetryLoop tests State on entry and would end at once on
    // another value.
    State = 1;
    StartCoroutine(RetryLoop());
}

platform::Routine HttpService::RetryLoop() {
    // The wait after an attempt is the delay as it stood before that attempt, so a failure that
    // arrives inside the send (a transfer that ends at once) does not change it.
    // Whether the loop goes on is decided before the attempt too: a last failure that arrives inside
    // the send ends the loop after one more wait and attempt, as a failure that arrives later does.
    float delay = RetryDelay;
    for (bool retrying = State == 1; retrying;) {
        co_await platform::WaitForSecondsRealtime(delay);
        delay = RetryDelay;
        retrying = State == 1;
        // With a request still open, this pass sends nothing and goes back to waiting. State 2
        // means the session came up during the wait, so no further attempt is made.
        if (!IsHandshaking && State != 2) {
            Log("HttpService: handshake attempt " + std::to_string(Attempt) + " after " +
                std::to_string(RetryDelay) + " s");
            Handshake();
        }
    }
}

void HttpService::Handshake() {
    Log("HttpService: handshake requested");
    if (IsHandshaking) return;
    Log("HttpService: handshake sent");
    // Set before sending, because SendRequest can report a failure before it returns.
    // OnHandshakeFailed then clears the flag, and setting it afterwards would leave it on and
    // block later handshakes.
    IsHandshaking = true;
    SendRequest(BaseUrl + kHandshakePath,
                WhileAlive(*this, [this](const std::string& text) { OnHandshakeSucceeded(text); }),
                WhileAlive(*this, [this](const std::string& error) { OnHandshakeFailed(error); }), "GET",
                nullptr, nullptr);
}

void HttpService::OnHandshakeSucceeded(const std::string& text) {
    Log("HttpService: handshake answered");
    // Parsing comes before any change of state. If it throws, HandleResponse catches the exception
    // and calls the error callback, so an unreadable answer counts as a failed attempt.
    LastHandshake = ParseHandshake(text);
    if (ServerTimeSetter) {
        ServerTimeSetter(
            std::chrono::system_clock::time_point(std::chrono::seconds(LastHandshake->ServerTime)));
    }
    // Reads the session key from LastHandshake, so it must follow the assignment above.
    Headers = BuildHeaders();
    State = 2;
    RetryDelay = InitialRetryDelay;
    IsHandshaking = false;
    Attempt = 1;
    // Broadcast last, so that listeners find State 2, the new Headers and a cleared IsHandshaking.
    MessageHub::Broadcast<AnalyticsHandshake>(kHandshakeCompletedEvent, *LastHandshake);
}

AnalyticsHandshake HttpService::ParseHandshake(const std::string& text) {
    nlohmann::ordered_json answer;
    try {
        answer = BoundedJson::Parse(text);
    } catch (const nlohmann::ordered_json::parse_error& e) {
        // Not quoted: the answer carries the session key.
        throw std::runtime_error("the handshake answer is not JSON (byte " + std::to_string(e.byte) + ")");
    }
    return platform::backend::RecordJson::Read<AnalyticsHandshake>(answer);
}

std::string HttpService::CookieFrom(const platform::net::HttpWebResponse& response) {
    if (!response.HasHeader(kCookieHeader)) throw std::runtime_error("no session cookie in the response");
    const std::string header = response.GetResponseHeader(kCookieHeader);
    // "analyticsid=abc; Path=/" is cut to "analyticsid=abc", and dropping 12 characters leaves
    // "abc". Without a ';' find returns npos and substr keeps the whole header.
    const std::string cookie = header.substr(0, header.find(';'));
    if (cookie.size() < kCookiePrefixLength) throw std::runtime_error("the session cookie is too short");
    return cookie.substr(kCookiePrefixLength);
}

void HttpService::OnHandshakeFailed(const std::string& error) {
    Log("HttpService: handshake failed: " + error);
    IsHandshaking = false;
    // With MaxAttempts at 10, the first failure has n = 1: Attempt becomes 2, State stays 1 and
    // RetryDelay becomes Backoff(2) = 1.5 s. The tenth has n = 10, which is no longer below the
    // limit, so State becomes 0.
    const int n = Attempt;
    Attempt = n + 1;
    State = n < MaxAttempts ? 1 : 0;
    RetryDelay = Backoff(n + 1);
}

HttpService::HeaderList HttpService::BuildHeaders() const {
    return {{kSessionHeader, LastHandshake ? LastHandshake->SessionKey : std::string()},
            {kClientHeader, kClientValue}};
}

void HttpService::PostJson(const std::string& json, TextCallback onSuccess, TextCallback onError) {
    // The cookie comes from an earlier response, normally the handshake's. Without one the call
    // turns into a handshake request and this JSON is not sent.
    if (SessionCookie.empty()) {
        Handshake();
        return;
    }
    if (IsUploading) return;
    IsUploading = true;
    SendRequest(BaseUrl + kUploadPath,
                WhileAlive(*this,
                           [this, onSuccess](const std::string& text) {
                               if (onSuccess) onSuccess(text);
                               // Cleared after the callback, so a PostJson made inside the
                               // callback returns without sending. If onSuccess throws,
                               // HandleResponse calls the error wrapper, which clears the flag
                               // instead.
                               IsUploading = false;
                           }),
                WhileAlive(*this,
                           [this, onError](const std::string& error) {
                               if (onError) onError(error);
                               IsUploading = false;
                           }),
                "POST", &Headers, &json);
}

void HttpService::SendRequest(const std::string& url, TextCallback onSuccess, TextCallback onError,
                              const std::string& method, const HeaderList* headers, const std::string* body) {
    Log("HttpService: " + url);
    try {
        auto runner = std::make_shared<WebRequestRunner>();
        auto request = CreateRequest(*runner, url, method, headers);
        std::optional<std::string> text;
        // Copied because the routine can outlive this call, while the pointer refers to the
        // caller's string. The headers need no copy: CreateRequest reads them before this method
        // returns.
        if (body) text = *body;
        StartCoroutine(RequestRoutine(
            std::move(runner), std::move(request), std::move(text),
            WhileAlive(*this, [this, onSuccess, onError](const WebRequestRunner::State& result) {
                HandleResponse(result, onSuccess, onError);
            })));
    } catch (const std::exception& e) {
        ReportException(url, e, onError);
    }
}

std::shared_ptr<platform::net::HttpWebRequest> HttpService::CreateRequest(WebRequestRunner& runner,
                                                                          const std::string& url,
                                                                          const std::string& method,
                                                                          const HeaderList* headers) const {
    auto request = runner.CreateRequest(url);
    request->SetContentType(kContentType);
    request->SetMethod(method);
    // The first handshake goes out without a cookie; later requests, repeated handshakes included,
    // carry the one held.
    if (!SessionCookie.empty()) {
        auto cookies = std::make_shared<platform::net::CookieContainer>();
        cookies->Add(BaseUrl, kCookieName, SessionCookie);
        request->SetCookies(std::move(cookies));
    }
    if (headers) {
        for (const auto& [name, value] : *headers) request->AddHeader(name, value);
    }
    return request;
}

platform::Routine HttpService::RequestRoutine(
    std::shared_ptr<WebRequestRunner> runner, std::shared_ptr<platform::net::HttpWebRequest> request,
    std::optional<std::string> body, std::function<void(const WebRequestRunner::State&)> completion) {
    if (request->Method() == "POST" && body) {
        request->SetContentLength(static_cast<std::int64_t>(body->size()));
        co_await runner->SendBodyRoutine(request, std::vector<std::uint8_t>(body->begin(), body->end()));
    }
    // A failed body send already holds the error to report, so the response step is skipped. A GET
    // has no result yet at this point and goes straight to that step.
    if (!runner->get_Result() || !runner->get_Result()->Error) co_await runner->ResponseRoutine(request);
    completion(*runner->get_Result());
}

void HttpService::HandleResponse(const WebRequestRunner::State& result, const TextCallback& onSuccess,
                                 const TextCallback& onError) {
    try {
        if (result.Error) {
            if (!onError) return;
            const std::string body = result.Response ? result.Response->ReadToEnd() : std::string();
            // The server's error text follows the transport error after the separator; with no
            // response, the part after it is empty.
            onError(*result.Error + kBodySeparator + body);
        } else if (!result.Response) {
            if (onError) onError(kNoStream);
        } else {
            // Taken before onSuccess runs, so a listener to the handshake broadcast can already
            // post. A cookie already held is kept, and later responses need no cookie header.
            if (SessionCookie.empty()) SessionCookie = CookieFrom(*result.Response);
            const std::string body = result.Response->ReadToEnd();
            if (onSuccess) onSuccess(body);
        }
    } catch (const std::exception& e) {
        // Also catches what onSuccess throws, such as a parse error from ParseHandshake.
        Log(std::string("HttpService: the response failed: ") + e.what());
        if (onError) onError(kExceptionPrefix + std::string(e.what()));
    }
}

void HttpService::ReportException(const std::string& url, const std::exception& error,
                                  const TextCallback& onError) {
    Log("HttpService: " + url + " could not be sent: " + error.what());
    if (onError) onError(kExceptionPrefix + std::string(error.what()));
}
