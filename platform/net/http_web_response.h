#pragma once
// The answer to an HTTP web request: status, headers (names in lower case) and the body.
#include <map>
#include <string>
#include <string_view>

namespace platform::net {

class HttpWebResponse {
public:
    HttpWebResponse(long status, std::multimap<std::string, std::string> headers, std::string body)
        : status_(status), headers_(std::move(headers)), body_(std::move(body)) {}

    long StatusCode() const { return status_; }
    // The first header of that name (any case); empty when absent.
    std::string GetResponseHeader(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    // The body as the stream would give it, read to the end.
    const std::string& ReadToEnd() const { return body_; }

private:
    long status_;
    std::multimap<std::string, std::string> headers_;
    std::string body_;
};

}  // namespace platform::net
