#pragma once
// The answer to one finished web request: status, headers and body text. WebResponse<T> also parses the
// body as JSON into T (a type with a static FromJson, such as ApiEnvelope<P>, or one nlohmann reads).
// WebResponse<> is the plain answer.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "game/data/bounded_json.h"
#include "platform/net/web_request.h"

template <class T = void>
class WebResponse;

template <>
class WebResponse<void> {
public:
    static constexpr const char* kNotDone = "WebResponse: the request has not finished";
    static constexpr const char* kTransportError = "WebResponse: the request ended with a transport error";

    // std::logic_error for a request that is not done or that has no response.
    explicit WebResponse(const platform::net::WebRequest& request);
    WebResponse(std::int64_t code, std::string text, std::map<std::string, std::string> headers)
        : ResponseCode(code), Text(std::move(text)), Headers(std::move(headers)) {}

    std::int64_t ResponseCode = 0;
    std::string Text;
    std::map<std::string, std::string> Headers;  // names in lower case
};

template <class T>
class WebResponse : public WebResponse<void> {
public:
    // Also nlohmann's errors, RecordJsonError or std::length_error when the body is not a T.
    explicit WebResponse(const platform::net::WebRequest& request) : WebResponse<void>(request) { Parse(); }
    WebResponse(std::int64_t code, std::string text, std::map<std::string, std::string> headers)
        : WebResponse<void>(code, std::move(text), std::move(headers)) {
        Parse();
    }

    const T& get_Data() const { return data_; }

private:
    // An empty body (a 204, say) reads as a default T.
    void Parse() {
        if (Text.empty()) return;
        const auto json = BoundedJson::Parse(Text);
        if constexpr (requires { T::FromJson(json); }) {
            data_ = T::FromJson(json);
        } else {
            data_ = json.template get<T>();
        }
    }

    T data_{};
};
