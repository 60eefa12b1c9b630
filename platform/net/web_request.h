#pragma once
// A web request as the game uses it: method, URL, headers and raw upload bytes, sent through the
// transport; the response is buffered. Sending gives an AsyncOperation that completes on the main
// thread at the start of the first frame after the transfer ends. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/async_operation.h"
#include "platform/net/http_exchange.h"

namespace platform::net {

class WebRequest {
public:
    static constexpr const char* kGet = "GET";
    static constexpr const char* kPost = "POST";
    static constexpr const char* kPut = "PUT";
    static constexpr const char* kDelete = "DELETE";
    static constexpr const char* kHead = "HEAD";

    explicit WebRequest(std::string url = {}, std::string method = kGet);

    // Percent-encodes the UTF-8 bytes of the text for a URL part; letters, digits and "-_.~" stay.
    static std::string EscapeURL(std::string_view text);
    // An unfinished request is aborted.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& method() const { return method_; }
    void setMethod(std::string method) { method_ = std::move(method); }
    // Names compare without case; setting one again replaces it. Names or values holding a line break
    // are refused with an error.
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& requestHeaders() const { return headers_; }
    void setUploadData(std::vector<std::uint8_t> bytes);
    const std::optional<std::vector<std::uint8_t>>& uploadData() const { return upload_; }
    // Seconds; 0: no limit.
    void setTimeout(int seconds) { timeout_ = seconds; }
    int timeout() const { return timeout_; }
    void setMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }

    // Starts the transfer; a request is sent once (a second call logs an error and answers the first
    // operation).
    AsyncOperation SendWebRequest();
    void Abort();

    bool isDone() const;
    // No response came (connection, protocol, timeout, size limit, certificate, abort).
    bool isNetworkError() const;
    // A response with a code of 400 or more.
    bool isHttpError() const;
    long responseCode() const;
    // The network error's text; empty otherwise.
    std::string error() const;
    const std::vector<std::uint8_t>& data() const;
    std::string text() const;
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // Every response header, names in lower case (the first of repeated names).
    std::map<std::string, std::string> responseHeaders() const;
    // The URL that answered, after redirects.
    std::string effectiveUrl() const;
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const;

private:
    const HttpResult* result() const;

    std::string url_;
    std::string method_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::optional<std::vector<std::uint8_t>> upload_;
    int timeout_ = 0;
    std::size_t maxResponseBytes_ = 64u << 20;
    std::shared_ptr<HttpExchange> exchange_;
    AsyncOperation operation_;
};

}  // namespace platform::net
