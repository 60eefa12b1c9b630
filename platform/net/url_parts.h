#pragma once
// The scheme and host of an absolute URL, as the download policies compare them: both in lower case;
// a URL with credentials gives the host "@" (they hide the real host); not absolute: both empty.
#include <string>
#include <string_view>

namespace platform::net {

struct UrlParts {
    std::string scheme;
    std::string host;
};

UrlParts SchemeAndHost(std::string_view url);
// 127.0.0.1, localhost or [::1].
bool IsLoopbackHost(std::string_view host);

}  // namespace platform::net
