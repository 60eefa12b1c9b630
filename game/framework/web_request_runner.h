#pragma once
// Runs one HTTP web request for a main-thread coroutine: writes its body to the request stream and
// fetches its response, each call waited for frame by frame with a watchdog of 10 seconds (real time)
// that aborts the request. The result keeps the request, the response (null on failure), the request
// stream and the error text: null on success, else kErrorPrefix and the web exception's message. The
// prefix is 15 characters, so an HTTP status stands at index 53 of the error text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/net/http_web_request.h"

class WebRequestRunner {
public:
    static constexpr int kTimeoutMilliseconds = 10000;
    static constexpr const char* kErrorPrefix = "Request error: ";
    static constexpr std::size_t kStatusIndex = 53;

    struct State {
        std::shared_ptr<platform::net::HttpWebRequest> Request;
        std::shared_ptr<platform::net::HttpWebResponse> Response;
        std::vector<std::uint8_t>* RequestStream = nullptr;
        std::optional<std::string> Error;
    };

    static std::shared_ptr<platform::net::HttpWebRequest> CreateRequest(std::string url);

    // Creates the result, waits for the request stream and writes the bytes to it.
    platform::Routine SendBodyRoutine(std::shared_ptr<platform::net::HttpWebRequest> request,
                                      std::vector<std::uint8_t> bytes);
    // Sends the request and waits for its response.
    platform::Routine ResponseRoutine(std::shared_ptr<platform::net::HttpWebRequest> request);
    // Logs the error of a finished request.
    void EndRequest() const;

    const std::optional<State>& get_Result() const { return result_; }

private:
    // Waits a frame at a time until the call is ready; true when the watchdog aborted it.
    static platform::Routine Wait(const platform::net::HttpWebRequest& request, bool response,
                                  bool& timedOut);
    void Fail(const std::string& message);

    std::optional<State> result_;
};
