#pragma once
// A failed HTTP web request. For an HTTP error status the message reads
// "The remote server returned an error: (NNN) Reason." (the status at index 38) and the response is
// kept; otherwise the status is 0 and there is no response.
#include <memory>
#include <stdexcept>
#include <string>

namespace platform::net {

class HttpWebResponse;

class WebException : public std::runtime_error {
public:
    static constexpr const char* kStatusPrefix = "The remote server returned an error: (";
    static constexpr const char* kAborted = "The request was aborted: The request was canceled.";

    WebException(const std::string& message, long status, std::shared_ptr<HttpWebResponse> response)
        : std::runtime_error(message), status_(status), response_(std::move(response)) {}

    static WebException ForStatus(long status, std::shared_ptr<HttpWebResponse> response);

    long Status() const { return status_; }
    const std::shared_ptr<HttpWebResponse>& Response() const { return response_; }

private:
    long status_;
    std::shared_ptr<HttpWebResponse> response_;
};

}  // namespace platform::net
