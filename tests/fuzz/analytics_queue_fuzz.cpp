// The analytics queue file and the upload error text. A queue file either reads as records, which write
// back to a file that reads as the same records, or fails with a record or JSON error; an error text
// gives a status from 100 to 599 or none. Nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "game/backend/analytics_tracker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::optional<int> status = AnalyticsTracker::StatusOf(input);
    if (status && (*status < 100 || *status > 599)) std::abort();
    try {
        const std::vector<AnalyticsRecord> records = AnalyticsTracker::ParseQueue(input);
        AnalyticsTracker::RecordList list;
        for (const AnalyticsRecord& record : records) list.push_back(std::make_shared<const AnalyticsRecord>(record));
        const std::vector<AnalyticsRecord> again = AnalyticsTracker::ParseQueue(AnalyticsTracker::ToJson(list));
        if (again.size() != records.size()) std::abort();
        for (std::size_t i = 0; i < again.size(); ++i) {
            if (again[i].Payload != records[i].Payload || again[i].Type != records[i].Type ||
                again[i].Timestamp != records[i].Timestamp)
                std::abort();
        }
    } catch (const std::runtime_error&) {
    } catch (const nlohmann::ordered_json::exception&) {
    } catch (const std::length_error&) {
    }
    return 0;
}
