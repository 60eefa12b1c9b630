// The attribution kit's conversion data, as the callback object reads it: text that is no JSON object is
// refused; an object without a status fails with std::invalid_argument; any other object maps onto the
// eight attribution texts. Nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/backend/analytics_reports.h"
#include "game/framework/json_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    nlohmann::json parsed;
    try {
        parsed = JsonUtil::ParseObject(input);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    try {
        AnalyticsReports::GatherConversionData(parsed);
        AnalyticsReports::MapConversionData(parsed);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
