#pragma once
// One HTTP request in flight on the transport's worker thread. The worker fills the result and then
// sets `done`; once `done` reads true the result no longer changes and any thread may read it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::net {

struct HttpRequestSpec {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    bool hasBody = false;
    long timeoutSeconds = 0;  // 0: none (the connection attempt still gives up after 30 s)
    std::size_t maxResponseBytes = 64u << 20;
    long maxRedirects = 8;
    // Called once on the transport's thread right after `done` is set (on the caller's for "local:").
    std::function<void()> onDone;
};

struct HttpResult {
    std::string networkError;  // empty when a response came
    long responseCode = 0;
    std::multimap<std::string, std::string> headers;  // names in lower case
    std::vector<std::uint8_t> body;
    std::string effectiveUrl;  // after redirects
};

class HttpExchange {
public:
    explicit HttpExchange(HttpRequestSpec spec) : spec(std::move(spec)) {}

    const HttpRequestSpec spec;
    HttpResult result;  // the worker's until done
    std::atomic<bool> done{false};
    std::atomic<bool> abortRequested{false};
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> expected{0};  // 0 when the length is not known
    std::atomic<std::uint64_t> sent{0};
};

}  // namespace platform::net
