#include "platform/net/cookie_container.h"

namespace platform::net {

std::string CookieContainer::OriginOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string(url);
    const std::size_t end = url.find_first_of("/?#", scheme + 3);
    return std::string(url.substr(0, end));
}

void CookieContainer::Add(std::string_view url, std::string name, std::string value) {
    std::string origin = OriginOf(url);
    for (Cookie& cookie : cookies_) {
        if (cookie.origin == origin && cookie.name == name) {
            cookie.value = std::move(value);
            return;
        }
    }
    cookies_.push_back({std::move(origin), std::move(name), std::move(value)});
}

std::string CookieContainer::GetCookieHeader(std::string_view url) const {
    const std::string origin = OriginOf(url);
    std::string header;
    for (const Cookie& cookie : cookies_) {
        if (cookie.origin != origin) continue;
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}

}  // namespace platform::net
