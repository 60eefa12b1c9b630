/*
 * Answers requests from one process-wide table of routes. Handle reduces the URL to its path,
 * finds the route under the lock and runs a copy of its handler after unlocking, so a handler may
 * itself add or remove routes. Method and path are compared exactly, case included.
 */
#include "platform/net/local_http_router.h"

#include <algorithm>
#include <exception>

namespace platform::net {

LocalHttpRouter& LocalHttpRouter::Instance() {
    static LocalHttpRouter router;
    return router;
}

void LocalHttpRouter::Add(std::string method, std::string path, Handler handler) {
    const std::lock_guard lock(mutex_);
    for (Route& route : routes_) {
        if (route.method == method && route.path == path) {
            route.handler = std::move(handler);
            return;
        }
    }
    routes_.push_back({std::move(method), std::move(path), std::move(handler)});
}

void LocalHttpRouter::Remove(std::string_view method, std::string_view path) {
    const std::lock_guard lock(mutex_);
    std::erase_if(routes_, [&](const Route& r) { return r.method == method && r.path == path; });
}

void LocalHttpRouter::Clear() {
    const std::lock_guard lock(mutex_);
    routes_.clear();
}

HttpResult LocalHttpRouter::Reply(long code, std::string_view body) {
    HttpResult result;
    result.responseCode = code;
    result.body.assign(body.begin(), body.end());
    return result;
}

HttpResult LocalHttpRouter::Handle(const HttpRequestSpec& request) const {
    std::string_view path(request.url);
    // With "local:/items?id=3" the scheme goes here and the query on the next line, leaving
    // "/items". Without a '?' find gives npos and substr keeps the whole path.
    if (IsLocal(path)) path.remove_prefix(kScheme.size());
    path = path.substr(0, path.find('?'));
    Handler handler;
    {
        const std::lock_guard lock(mutex_);
        const auto route = std::find_if(routes_.begin(), routes_.end(), [&](const Route& r) {
            return r.method == request.method && r.path == path;
        });
        if (route == routes_.end()) return Reply(404, "no local route");
        handler = route->handler;
    }
    HttpResult result;
    try {
        result = handler(request);
    } catch (const std::exception& e) {
        result = Reply(500, e.what());
    }
    // Set after the handler has run, so whatever it put there is overwritten.
    result.effectiveUrl = request.url;
    return result;
}

}  // namespace platform::net
