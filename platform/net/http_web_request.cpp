#include "platform/net/http_web_request.h"

#include <algorithm>
#include <cctype>

#include "platform/net/http_transport.h"

namespace platform::net {

namespace {

const char* Reason(long status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Server Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "Error";
    }
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

WebException WebException::ForStatus(long status, std::shared_ptr<HttpWebResponse> response) {
    return WebException(std::string(kStatusPrefix) + std::to_string(status) + ") " + Reason(status) + ".",
                        status, std::move(response));
}

std::string HttpWebResponse::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : headers_)
        if (SameName(key, name)) return value;
    return {};
}

bool HttpWebResponse::HasHeader(std::string_view name) const {
    return std::any_of(headers_.begin(), headers_.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

std::shared_ptr<HttpWebRequest> HttpWebRequest::Create(std::string url) {
    return std::shared_ptr<HttpWebRequest>(new HttpWebRequest(std::move(url)));
}

HttpWebRequest::~HttpWebRequest() {
    if (streamCall_.valid()) streamCall_.wait();
    if (const auto exchange = Exchange(); exchange && !exchange->done.load())
        HttpTransport::Instance().Abort(*exchange);
}

std::shared_ptr<HttpExchange> HttpWebRequest::Exchange() const {
    const std::lock_guard lock(state_->mutex);
    return state_->exchange;
}

void HttpWebRequest::SetMethod(std::string_view method) {
    method_.assign(method);
    std::transform(method_.begin(), method_.end(), method_.begin(),
                   [](unsigned char c) { return std::toupper(c); });
}

void HttpWebRequest::BeginGetRequestStream(Completion done) {
    streamCall_ = std::async(std::launch::async, [state = state_, done = std::move(done)] {
        {
            const std::lock_guard lock(state->mutex);
            state->streamReady = true;
        }
        if (done) done();
    });
}

bool HttpWebRequest::IsRequestStreamReady() const {
    const std::lock_guard lock(state_->mutex);
    return state_->streamReady || state_->aborted;
}

std::vector<std::uint8_t>& HttpWebRequest::EndGetRequestStream() {
    const std::lock_guard lock(state_->mutex);
    if (state_->aborted) throw WebException(WebException::kAborted, 0, nullptr);
    return body_;
}

void HttpWebRequest::BeginGetResponse(Completion done) {
    HttpRequestSpec spec;
    spec.url = url_;
    spec.method = method_;
    spec.timeoutSeconds = timeoutSeconds_;
    if (!contentType_.empty()) spec.headers.emplace_back("Content-Type", contentType_);
    if (cookies_) {
        if (std::string cookie = cookies_->GetCookieHeader(url_); !cookie.empty())
            spec.headers.emplace_back("Cookie", std::move(cookie));
    }
    for (const auto& header : headers_) spec.headers.push_back(header);
    if (!body_.empty() || contentLength_ >= 0) {
        spec.body = body_;
        spec.hasBody = true;
    }
    // Weakly: the exchange keeps this callback and the state keeps the exchange.
    spec.onDone = [weak = std::weak_ptr(state_)] {
        const auto state = weak.lock();
        if (!state) return;
        Completion call;
        {
            const std::lock_guard lock(state->mutex);
            state->responseReady = true;
            // Done before Start returned (a "local:" answer, or a quick one): BeginGetResponse calls it.
            if (!state->exchange) {
                state->responseDoneDeferred = true;
                return;
            }
            call = state->responseDone;
        }
        if (call) call();
    };
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->aborted) return;
        state_->responseDone = std::move(done);
    }
    std::shared_ptr<HttpExchange> exchange = HttpTransport::Instance().Start(std::move(spec));
    Completion deferred;
    {
        const std::lock_guard lock(state_->mutex);
        state_->exchange = std::move(exchange);
        if (state_->responseDoneDeferred) deferred = state_->responseDone;
    }
    if (deferred) deferred();
}

bool HttpWebRequest::IsResponseReady() const {
    const std::lock_guard lock(state_->mutex);
    return state_->responseReady || state_->aborted;
}

std::shared_ptr<HttpWebResponse> HttpWebRequest::EndGetResponse() {
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->aborted) throw WebException(WebException::kAborted, 0, nullptr);
    }
    const std::shared_ptr<HttpExchange> exchange = Exchange();
    if (!exchange || !exchange->done.load(std::memory_order_acquire))
        throw std::logic_error("HttpWebRequest: the response has not arrived");
    const HttpResult& result = exchange->result;
    if (!result.networkError.empty()) throw WebException(result.networkError, 0, nullptr);
    auto response = std::make_shared<HttpWebResponse>(result.responseCode, result.headers,
                                                      std::string(result.body.begin(), result.body.end()));
    if (result.responseCode >= 400) throw WebException::ForStatus(result.responseCode, response);
    return response;
}

void HttpWebRequest::Abort() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->aborted = true;
    }
    if (const auto exchange = Exchange(); exchange && !exchange->done.load())
        HttpTransport::Instance().Abort(*exchange);
}

}  // namespace platform::net
