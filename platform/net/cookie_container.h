#pragma once
// Cookies kept for the requests of one client: each belongs to the origin (scheme, host and port) of
// the URL it was added for and goes with every request to that origin.
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

class CookieContainer {
public:
    // A cookie of the same name for the same origin is replaced.
    void Add(std::string_view url, std::string name, std::string value);
    // "name=value; ..." for the URL, empty when none applies.
    std::string GetCookieHeader(std::string_view url) const;
    std::size_t Count() const { return cookies_.size(); }

    // "scheme://host:port" of a URL.
    static std::string OriginOf(std::string_view url);

private:
    struct Cookie {
        std::string origin;
        std::string name;
        std::string value;
    };
    std::vector<Cookie> cookies_;
};

}  // namespace platform::net
