#pragma once
// Runs one HTTP web request at a time for main-thread code, followed as a coroutine that polls once a
// frame or as steps of a FlowStep chain. The asynchronous calls complete on worker threads, where the
// completions store the response, the request stream or the error text in the shared WebRequestState;
// a watchdog registered with every call aborts the request when no completion came within 10 s of the
// runtime's real-time clock (checked at each poll, so a manual clock in tests times it exactly). Failures
// never throw to the caller: they end as the state's error (a prefix, then the web exception's message), are
// logged, and are classified by CheckResult. The response prefix is 15 characters, so an HTTP status stands
// at index 53 of the error text.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/net/http_web_request.h"

class FlowStep;

// What a request came to; the completions write it on worker threads, the main thread reads it once
// IsCompleted says the completion has stored its outcome.
struct WebRequestState {
    std::shared_ptr<platform::net::HttpWebRequest> Request;
    std::shared_ptr<platform::net::HttpWebResponse> Response;
    std::vector<std::uint8_t>* RequestStream = nullptr;
    std::optional<std::string> Error;

    bool IsCompleted() const { return completed_.load(std::memory_order_acquire); }

private:
    friend class WebRequestRunner;
    std::atomic<bool> completed_{false};
    std::atomic<bool> ended_{false};  // the end call ran (the completion's, or the watchdog's after an abort)
    bool streamCall_ = false;
    double deadline_ = 0;   // the watchdog's, in realtimeSinceStartup seconds
    bool watched_ = false;  // the watchdog has run
};

class WebRequestRunner {
public:
    using State = WebRequestState;

    static constexpr int kTimeoutMilliseconds = 10000;
    static constexpr const char* kMethod = "GET";
    static constexpr const char* kErrorPrefix = "Request error: ";
    static constexpr const char* kStreamErrorPrefix = "Request stream error: ";
    static constexpr const char* kBodyWriteError = "Request error: the request body could not be written";
    static constexpr const char* kLogJoin = " -> ";
    // An error holding one of these is a soft failure: the caller retries later, nothing is logged.
    static constexpr const char* kSoftMarkers[2] = {"(503)", "(429)"};
    static constexpr const char* kCreateStep = "WebRequest.Create";
    static constexpr const char* kResponseStep = "WebRequest.Response";
    static constexpr const char* kCheckStep = "WebRequest.Check";
    static constexpr const char* kBeginStep = "WebRequest.Begin";
    static constexpr const char* kWaitStep = "WebRequest.Wait";
    static constexpr std::size_t kStatusIndex = 53;

    // Clears Classified and SoftFailure and the state; the request's method is kMethod.
    // std::invalid_argument for a text that is no absolute address.
    std::shared_ptr<platform::net::HttpWebRequest> CreateRequest(std::string address);
    // A new state for the request, the response call started with OnResponse as its completion and the
    // watchdog registered.
    std::shared_ptr<State> BeginResponse(std::shared_ptr<platform::net::HttpWebRequest> request);
    // Logs an error of the current state (informational) and sets ResponseFinished.
    void EndRequest(const platform::net::HttpWebRequest& request);
    // Classifies the current state's error: soft (SoftFailure, no log line) or an error line.
    void CheckResult(std::string_view address);

    // Waits for the request stream and writes the body to it (nothing without a body).
    platform::Routine SendBodyRoutine(std::shared_ptr<platform::net::HttpWebRequest> request,
                                      std::vector<std::uint8_t> bytes);
    // BeginResponse, then a frame at a time until the call completed, then EndRequest.
    platform::Routine ResponseRoutine(std::shared_ptr<platform::net::HttpWebRequest> request);
    // CreateRequest, ResponseRoutine, then CheckResult.
    platform::Routine GetRoutine(std::string address);
    // Three steps: create the request, its response steps as the second step's children, CheckResult.
    void AddGetSteps(FlowStep& chain, std::string address);
    // Two steps: BeginResponse; wait for completion, then EndRequest.
    void AddResponseSteps(FlowStep& step, std::shared_ptr<platform::net::HttpWebRequest> request);

    const std::shared_ptr<State>& get_State() const { return state_; }
    // The landed accessor of the state; null before the first request.
    const State* get_Result() const { return state_.get(); }
    bool get_ResponseFinished() const { return responseFinished_; }
    bool get_Classified() const { return classified_; }
    bool get_SoftFailure() const { return softFailure_; }
    // kTimeoutMilliseconds unless set.
    void set_WatchdogMilliseconds(int milliseconds) { watchdogMilliseconds_ = milliseconds; }

private:
    static void OnResponse(const std::shared_ptr<State>& state);
    static void OnRequestStream(const std::shared_ptr<State>& state);
    static void OnWatchdog(const std::shared_ptr<State>& state, bool timedOut);
    // The registered wait, single-shot: the deadline of the call.
    void RegisterWatchdog(State& state) const;
    // At each poll: OnWatchdog once, timed out when the deadline passed before the completion, and
    // true once the call completed.
    static bool Poll(const std::shared_ptr<State>& state);

    bool responseFinished_ = false;
    std::shared_ptr<State> state_;
    bool classified_ = false;
    bool softFailure_ = false;
    std::shared_ptr<platform::net::HttpWebRequest> pending_;
    int watchdogMilliseconds_ = kTimeoutMilliseconds;
};
