#pragma once
// The class library's HTTP request: content type, method, cookies, extra headers and a body written to
// the request stream, with asynchronous request-stream and response calls whose completions run on a
// worker thread. The completions only change the request's own state, under its lock; the owner polls
// IsRequestStreamReady / IsResponseReady and then takes the outcome with the End calls, or a completion
// takes it (EndGetResponse and Abort may be called from any thread).
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/cookie_container.h"
#include "platform/net/http_exchange.h"
#include "platform/net/http_web_response.h"
#include "platform/net/web_exception.h"

namespace platform::net {

class HttpWebRequest {
public:
    using Completion = std::function<void()>;  // runs on a worker thread

    static std::shared_ptr<HttpWebRequest> Create(std::string url);
    ~HttpWebRequest();
    HttpWebRequest(const HttpWebRequest&) = delete;
    HttpWebRequest& operator=(const HttpWebRequest&) = delete;

    const std::string& RequestUri() const { return url_; }
    const std::string& ContentType() const { return contentType_; }
    void SetContentType(std::string type) { contentType_ = std::move(type); }
    const std::string& Method() const { return method_; }
    // Stored in upper case.
    void SetMethod(std::string_view method);
    const std::shared_ptr<CookieContainer>& Cookies() const { return cookies_; }
    void SetCookies(std::shared_ptr<CookieContainer> cookies) { cookies_ = std::move(cookies); }
    // Sent in the order added.
    void AddHeader(std::string name, std::string value) {
        headers_.emplace_back(std::move(name), std::move(value));
    }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }
    // Seconds for the whole transfer; 0: none.
    void SetTimeout(long seconds) { timeoutSeconds_ = seconds; }
    std::int64_t ContentLength() const { return contentLength_; }
    void SetContentLength(std::int64_t length) { contentLength_ = length; }

    void BeginGetRequestStream(Completion done = {});
    bool IsRequestStreamReady() const;
    // The body buffer; WebException once the request was aborted.
    std::vector<std::uint8_t>& EndGetRequestStream();

    // Sends the request with what was written to the stream.
    void BeginGetResponse(Completion done = {});
    bool IsResponseReady() const;
    // The response; WebException for a transport failure, an abort, or an HTTP status of 400 or more.
    std::shared_ptr<HttpWebResponse> EndGetResponse();

    // Ends a pending call as "aborted"; later calls fail the same way.
    void Abort();

private:
    explicit HttpWebRequest(std::string url) : url_(std::move(url)) {}

    const std::string url_;
    std::string contentType_;
    std::string method_ = "GET";
    std::shared_ptr<CookieContainer> cookies_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::int64_t contentLength_ = -1;
    long timeoutSeconds_ = 0;
    std::vector<std::uint8_t> body_;

    // Shared with the completions, which may outlive the request. The response completion runs only
    // once the exchange is stored, so it may take the response itself.
    struct State {
        std::mutex mutex;
        bool aborted = false;
        bool streamReady = false;
        bool responseReady = false;
        bool responseDoneDeferred = false;
        Completion responseDone;
        std::shared_ptr<HttpExchange> exchange;
    };
    std::shared_ptr<HttpExchange> Exchange() const;

    const std::shared_ptr<State> state_ = std::make_shared<State>();
    std::future<void> streamCall_;
};

}  // namespace platform::net
