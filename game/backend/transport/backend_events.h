#pragma once
// The two hub events that bracket every backend request; the payload is the call's name.
#include <string>
#include <string_view>

class BackendEvents {
public:
    BackendEvents() = delete;

    // Configuration texts: set once before first use.
    static std::string RequestStartedEvent;
    static std::string RequestFinishedEvent;
    // Appended to the call's name when a call fails without a retry policy to hand the error to.
    static constexpr const char* kFailedSuffix = " (failed)";

    static void BroadcastRequestStarted(const std::string& name);
    static void BroadcastRequestFinished(const std::string& name);
};
