// A handshake response: the first line is the cookie header, the rest the answer. The cookie is either
// taken (the header's text after 12 characters, up to the first ';') or refused, and the answer either
// reads as a handshake or fails with a runtime, record or JSON error; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include "game/backend/analytics/http_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t line = input.find('\n');
    const std::string header = input.substr(0, line);
    const std::string body = line == std::string::npos ? std::string() : input.substr(line + 1);
    const platform::net::HttpWebResponse response(200, {{"set-cookie", header}}, body);
    try {
        const std::string cookie = HttpService::CookieFrom(response);
        if (cookie.size() + HttpService::kCookiePrefixLength > header.size() ||
            cookie.find(';') != std::string::npos)
            std::abort();
    } catch (const std::runtime_error&) {
    }
    try {
        const AnalyticsHandshake handshake = HttpService::ParseHandshake(body);
        (void)handshake;
    } catch (const std::runtime_error&) {
    } catch (const nlohmann::ordered_json::exception&) {
    } catch (const std::length_error&) {
    }
    return 0;
}
