#pragma once
// Reads the upcoming events of one online calendar and hands them to the caller as a JSON array of
// CalendarEvent records. The access token and the calendar id come from the application settings (both
// empty by default): without a token nothing is requested. The token travels only in the request's
// authorisation header, over HTTPS with peer verification (plain HTTP only to this machine, for tests),
// and never appears in a log line, URL or error text.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/misc/calendar_event.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/coroutine.h"

class CalendarEventsClient : public BaseBehaviour {
public:
    using SuccessCallback = std::function<void(const std::string& eventsJson)>;
    using ErrorCallback = std::function<void(const std::string& error)>;

    static constexpr const char* kDefaultBaseUrl = "https://www.googleapis.com/calendar/v3";
    static constexpr const char* kPathPrefix = "/calendars/";
    static constexpr const char* kPathSuffix = "/events";
    static constexpr const char* kAuthorizationHeader = "Authorization";
    static constexpr const char* kBearerPrefix = "Bearer ";
    static constexpr int kTimeoutSeconds = 30;
    static constexpr const char* kNoToken = "CalendarEventsClient: no access token is set";
    static constexpr const char* kInsecureUrl = "CalendarEventsClient: the calendar address is not HTTPS";
    static constexpr const char* kNoEventsPrefix = "CalendarEventsClient: no events in the answer: ";
    static constexpr const char* kUnreadable = "CalendarEventsClient: the calendar answer is not readable";

    // Null or empty: no token.
    std::optional<std::string> AccessToken;
    std::string CalendarId;
    std::string BaseUrl = kDefaultBaseUrl;

    // The callbacks run on the main thread when the request is done. Without a token the error callback
    // gets kNoToken at once and nothing is sent.
    void RequestEvents(SuccessCallback onSuccess, ErrorCallback onError);

    // The events of an answer, in order: items without a description, a start or an end are left out.
    // std::invalid_argument or nlohmann's errors for an answer of the wrong shape.
    static std::vector<CalendarEvent> ToEvents(const nlohmann::ordered_json& items);
    // Parses the answer and calls exactly one of the callbacks.
    static void HandleResponse(const std::string& text, const SuccessCallback& onSuccess,
                               const ErrorCallback& onError);

private:
    platform::Routine SendRoutine(std::string url, SuccessCallback onSuccess, ErrorCallback onError);
    std::string QueryString() const;
};
