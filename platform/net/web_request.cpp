/*
 * Sends one HTTP request and lets its owner poll the outcome. SendWebRequest copies the settings
 * into a spec, hands it to the transport and lists the exchange with its operation; a frame-start
 * hook later completes the operations whose exchange is done. The response accessors go through
 * result(), which is null until the exchange is done, so before that they give false, zero, empty
 * or nullopt.
 */
#include "platform/net/web_request.h"

#include <algorithm>
#include <cctype>

#include "platform/core/debug.h"
#include "platform/core/player_loop_hooks.h"
#include "platform/net/http_transport.h"

namespace platform::net {

namespace {

// The list shares ownership of the exchange, so it outlives a WebRequest destroyed early, and the
// operation is still completed once done is set.
struct Pending {
    std::shared_ptr<HttpExchange> exchange;
    AsyncOperation operation;
};

std::vector<Pending>& PendingRequests() {
    static std::vector<Pending> pending;
    return pending;
}

// Completes the operations of finished transfers on the main thread, once per frame.
const int kFrameHook = PlayerLoopHooks::Add(PlayerLoopStage::FrameStart, [](float) {
    auto& pending = PendingRequests();
    if (pending.empty()) return;
    // Finished entries leave the list before any operation completes, so a completion that sends
    // another request can append to pending without disturbing erase_if.
    std::vector<Pending> finished;
    std::erase_if(pending, [&](Pending& p) {
        if (!p.exchange->done.load(std::memory_order_acquire)) return false;
        finished.push_back(std::move(p));
        return true;
    });
    for (Pending& p : finished) p.operation.complete();
});

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

const std::vector<std::uint8_t> kNoBytes;

}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

WebRequest::~WebRequest() {
    if (exchange_ && !exchange_->done.load()) HttpTransport::Instance().Abort(*exchange_);
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // A line break would end the header line early and a ':' would end the name, so either would
    // change which headers are sent.
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
        Debug::LogError("WebRequest: refused the request header '" + name + "'");
        return;
    }
    for (auto& [existing, stored] : headers_) {
        if (SameName(existing, name)) {
            stored = value;
            return;
        }
    }
    headers_.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [existing, value] : headers_)
        if (SameName(existing, name)) return value;
    return std::nullopt;
}

void WebRequest::setUploadData(std::vector<std::uint8_t> bytes) { upload_ = std::move(bytes); }

AsyncOperation WebRequest::SendWebRequest() {
    // exchange_ is set once and not reset, so it marks the request as sent; a second call returns
    // the first operation.
    if (exchange_) {
        Debug::LogError("WebRequest: " + url_ + " was sent already");
        return operation_;
    }
    HttpRequestSpec spec;
    spec.url = url_;
    spec.method = method_;
    spec.headers = headers_;
    // upload_ is optional, so an empty body that was set still turns hasBody on, unlike no body.
    if (upload_) {
        spec.body = *upload_;
        spec.hasBody = true;
    }
    spec.timeoutSeconds = std::max(timeout_, 0);
    spec.maxResponseBytes = maxResponseBytes_;
    exchange_ = HttpTransport::Instance().Start(std::move(spec));
    operation_ = AsyncOperation::Pending();
    PendingRequests().push_back({exchange_, operation_});
    return operation_;
}

void WebRequest::Abort() {
    if (exchange_ && !exchange_->done.load()) HttpTransport::Instance().Abort(*exchange_);
}

// Acquire ordering keeps later reads of the result from moving ahead of this check.
bool WebRequest::isDone() const { return exchange_ && exchange_->done.load(std::memory_order_acquire); }

const HttpResult* WebRequest::result() const { return isDone() ? &exchange_->result : nullptr; }

bool WebRequest::isNetworkError() const { return result() && !result()->networkError.empty(); }

// A transport failure comes first: code 500 together with a networkError counts as a network error
// only.
bool WebRequest::isHttpError() const { return result() && result()->networkError.empty() && result()->responseCode >= 400; }

long WebRequest::responseCode() const { return result() ? result()->responseCode : 0; }

std::string WebRequest::error() const { return result() ? result()->networkError : std::string(); }

// A reference taken before the end stays on the static empty vector, so callers must ask again
// once done.
const std::vector<std::uint8_t>& WebRequest::data() const { return result() ? result()->body : kNoBytes; }

std::string WebRequest::text() const {
    const auto& bytes = data();
    return std::string(bytes.begin(), bytes.end());
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    if (!result()) return std::nullopt;
    for (const auto& [existing, value] : result()->headers)
        if (SameName(existing, name)) return value;
    return std::nullopt;
}

std::map<std::string, std::string> WebRequest::responseHeaders() const {
    std::map<std::string, std::string> headers;
    if (result()) {
        // emplace keeps the first value of a repeated name. Keys are case-sensitive here, unlike
        // in GetResponseHeader, so "ETag" and "etag" are two entries.
        for (const auto& [name, value] : result()->headers) headers.emplace(name, value);
    }
    return headers;
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, as a negative char would give a bad index into kHex. A space (0x20) becomes
        // "%20", and a '/' (0x2F) becomes "%2F".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(kHex[byte >> 4]);
            escaped.push_back(kHex[byte & 0xF]);
        }
    }
    return escaped;
}

std::string WebRequest::effectiveUrl() const { return result() ? result()->effectiveUrl : std::string(); }

float WebRequest::downloadProgress() const {
    if (!exchange_) return 0.0f;
    // Done gives 1 even after a failure. Before that, 250 of 1000 bytes gives 0.25, and an
    // expected size of 0 gives 0, which also avoids dividing by it.
    if (isDone()) return 1.0f;
    const auto expected = exchange_->expected.load(std::memory_order_relaxed);
    if (expected == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(exchange_->received.load(std::memory_order_relaxed)) /
                              static_cast<float>(expected));
}

std::uint64_t WebRequest::downloadedBytes() const {
    return exchange_ ? exchange_->received.load(std::memory_order_relaxed) : 0;
}

}  // namespace platform::net
