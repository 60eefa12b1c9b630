// A calendar answer: any bytes reach exactly one of the two callbacks, and a success is a JSON array of
// event records; the first line alone is also tried as a time for FormatTime, which answers a display
// text or refuses the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/backend/misc/calendar_events_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int calls = 0;
    CalendarEventsClient::HandleResponse(
        text,
        [&](const std::string& json) {
            ++calls;
            const auto events = nlohmann::ordered_json::parse(json);
            if (!events.is_array()) std::abort();
        },
        [&](const std::string&) { ++calls; });
    if (calls != 1) std::abort();
    try {
        const std::string shown =
            CalendarEvent::FormatTime(std::string_view(text).substr(0, text.find('\n')));
        if (shown.size() < 26) std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
