#pragma once
// In-process HTTP endpoints behind the transport: a request to a "local:" URL is answered here on the
// calling thread instead of going over the network (the local backend and the reply-parsing tests use
// it). An unknown route answers 404; a handler that throws answers 500. Routes are added at start-up.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http_exchange.h"

namespace platform::net {

class LocalHttpRouter {
public:
    static constexpr std::string_view kScheme = "local:";
    using Handler = std::function<HttpResult(const HttpRequestSpec& request)>;

    static LocalHttpRouter& Instance();
    static bool IsLocal(std::string_view url) { return url.starts_with(kScheme); }

    // The path is matched against the URL after the scheme and before any query; a second route on the
    // same method and path replaces the first.
    void Add(std::string method, std::string path, Handler handler);
    void Remove(std::string_view method, std::string_view path);
    void Clear();
    HttpResult Handle(const HttpRequestSpec& request) const;

    // A reply with a status and a text body.
    static HttpResult Reply(long code, std::string_view body);

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };
    mutable std::mutex mutex_;
    std::vector<Route> routes_;
};

}  // namespace platform::net
