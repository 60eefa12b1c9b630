/*
 * Fetches a calendar's events over the web and passes them on as JSON text. RequestEvents checks
 * the token and the address, builds the URL and starts SendRoutine, which waits for the transfer
 * and reports network and HTTP failures. A successful body goes to HandleResponse, which parses it
 * and lets ToEvents filter and format the items. Refusals by RequestEvents reach the error
 * callback before it returns; the other outcomes come from the routine.
 */
#include "game/backend/misc/calendar_events_client.h"

#include <ctime>
#include <memory>
#include <stdexcept>
#include <utility>

#include "game/data/bounded_json.h"
#include "game/backend/transport/http_method.h"
#include "game/framework/debug_log.h"
#include "platform/net/web_request.h"

namespace {

constexpr const char* kUrlLogPrefix = "CalendarEventsClient: requesting ";
constexpr const char* kTokenLog = "CalendarEventsClient: added the authorisation header";
constexpr const char* kErrorLogPrefix = "CalendarEventsClient: unreadable answer: ";
constexpr const char* kTextLogPrefix = "CalendarEventsClient: received: ";

// The match is case-sensitive, and the local prefixes end in a colon, so a local address has to
// name its port.
bool AllowedUrl(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://127.0.0.1:") ||
           url.starts_with("http://localhost:");
}

// An absent or null member gives nullopt, which makes ToEvents skip the item; a wrong type throws,
// which fails the whole answer.
std::optional<std::string> TimeText(const nlohmann::ordered_json& item, const char* member) {
    const auto time = item.find(member);
    if (time == item.end() || time->is_null()) return std::nullopt;
    if (!time->is_object()) throw std::invalid_argument(std::string("\"") + member + "\" is not an object");
    // The order matters: an exact time wins, and a whole-day event falls back to its date.
    for (const char* key : {"dateTime", "date"}) {
        const auto text = time->find(key);
        if (text != time->end() && !text->is_null()) return text->get<std::string>();
    }
    return std::nullopt;
}

}  // namespace

std::string CalendarEventsClient::QueryString() const {
    char now[32] = {};
    const std::time_t clock = std::time(nullptr);
    std::tm local{};
    localtime_r(&clock, &local);
    std::strftime(now, sizeof now, "%Y-%m-%dT%H:%M:%S%z", &local);
    const std::pair<const char*, std::string> parameters[] = {
        {"singleEvents", "true"}, {"orderBy", "startTime"}, {"maxResults", "50"}, {"timeMin", now}};
    std::string query;
    for (const auto& [key, value] : parameters) {
        if (!query.empty()) query += '&';
        // Values are escaped because timeMin can hold a '+' in its offset, which in a query string
        // is commonly read as a space.
        query +=
            platform::net::WebRequest::EscapeURL(key) + "=" + platform::net::WebRequest::EscapeURL(value);
    }
    return query;
}

void CalendarEventsClient::RequestEvents(SuccessCallback onSuccess, ErrorCallback onError) {
    // SendRoutine dereferences the token without a test of its own and relies on this one.
    if (!AccessToken || AccessToken->empty()) {
        DebugLog::LogError(kNoToken);
        if (onError) onError(kNoToken);
        return;
    }
    if (!AllowedUrl(BaseUrl)) {
        DebugLog::LogError(kInsecureUrl);
        if (onError) onError(kInsecureUrl);
        return;
    }
    // The id is escaped as one path segment; a raw '#' in it, for example, would start a fragment
    // and cut off the rest of the URL.
    const std::string path = kPathPrefix + platform::net::WebRequest::EscapeURL(CalendarId) + kPathSuffix;
    const std::string url = BaseUrl + path + "?" + QueryString();
    DebugLog::Log(std::string(kUrlLogPrefix) + url);
    StartCoroutine(SendRoutine(url, std::move(onSuccess), std::move(onError)));
}

// The URL and callbacks are taken by value so that the coroutine owns them across the wait, when
// the locals of RequestEvents are gone.
platform::Routine CalendarEventsClient::SendRoutine(std::string url, SuccessCallback onSuccess,
                                                    ErrorCallback onError) {
    auto request = std::make_shared<platform::net::WebRequest>(url, HttpMethod::GET.ToString());
    request->SetRequestHeader(kAuthorizationHeader, kBearerPrefix + *AccessToken);
    DebugLog::Log(kTokenLog);
    request->setTimeout(kTimeoutSeconds);
    co_await request->SendWebRequest();
    if (request->isNetworkError()) {
        if (onError) onError(request->error());
    } else if (request->isHttpError()) {
        if (onError) onError("HTTP " + std::to_string(request->responseCode()));
    } else {
        HandleResponse(request->text(), onSuccess, onError);
    }
}

std::vector<CalendarEvent> CalendarEventsClient::ToEvents(const nlohmann::ordered_json& items) {
    if (!items.is_array()) throw std::invalid_argument("\"items\" is not a list");
    std::vector<CalendarEvent> events;
    // An incomplete item is skipped, but a malformed one rejects the list. Of three items, one
    // without an end leaves two events; one whose start is not a date makes FormatTime throw, and
    // none are returned.
    for (const auto& item : items) {
        if (!item.is_object()) throw std::invalid_argument("an item is not an object");
        const auto description = item.find("description");
        if (description == item.end() || description->is_null()) continue;
        const auto start = TimeText(item, "start");
        const auto end = TimeText(item, "end");
        if (!start || !end) continue;
        events.push_back({description->get<std::string>(), CalendarEvent::FormatTime(*start),
                          CalendarEvent::FormatTime(*end)});
    }
    return events;
}

void CalendarEventsClient::HandleResponse(const std::string& text, const SuccessCallback& onSuccess,
                                          const ErrorCallback& onError) {
    std::string result;
    try {
        const auto answer = BoundedJson::Parse(text);
        if (!answer.is_object()) throw std::invalid_argument("the answer is not an object");
        const auto items = answer.find("items");
        // Only an absent, null or empty list counts as no events. A list whose items are all
        // skipped still succeeds, with "[]" as its result.
        if (items == answer.end() || items->is_null() || (items->is_array() && items->empty())) {
            if (onError) onError(kNoEventsPrefix + text);
            return;
        }
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const CalendarEvent& event : ToEvents(*items)) list.push_back(event.ToJson());
        result = list.dump();
    } catch (const std::exception& e) {
        DebugLog::Log(std::string(kErrorLogPrefix) + e.what());
        DebugLog::Log(std::string(kTextLogPrefix) + text);
        if (onError) onError(kUnreadable);
        return;
    }
    // Called outside the try block, so an exception from the caller's own callback is not taken
    // for an unreadable answer and does not set off the error callback as well.
    if (onSuccess) onSuccess(result);
}
