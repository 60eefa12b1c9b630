/*
 * Cuts scheme and host out of a URL by searching for delimiters, without checking that either is
 * well formed.
 */
#include "platform/net/url_parts.h"

#include <algorithm>
#include <cctype>

namespace platform::net {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

UrlParts SchemeAndHost(std::string_view url) {
    const auto colon = url.find("://");
    if (colon == std::string_view::npos) return {};
    const std::string scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 3);
    // Cut before the search for '@', so one in the path or query does not count as credentials.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (rest.find('@') != std::string_view::npos) return {scheme, "@"};
    std::string_view host;
    if (!rest.empty() && rest.front() == '[') {
        // The brackets stay in the host: "[::1]:80" gives "[::1]". Without a ']' find gives npos,
        // npos + 1 wraps to 0 and the host is empty.
        host = rest.substr(0, rest.find(']') + 1);
    } else {
        host = rest.substr(0, rest.find(':'));
    }
    return {scheme, Lower(host)};
}

bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace platform::net
