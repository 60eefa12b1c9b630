/*
 * Turns the attribution kit's text messages into log lines and one report. The kit finds the
 * methods by the names registered here, and conversion data goes on only after it has parsed as a
 * JSON object.
 */
#include "game/backend/analytics/attribution_callbacks.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/backend/analytics_reports.h"
#include "game/framework/debug_log.h"
#include "game/framework/json_util.h"
#include "platform/core/type_registry.h"
#include "platform/kits/attribution_kit.h"

void AttributionCallbacks::RegisterType(platform::TypeRegistry& registry) {
    using Kit = platform::kits::AttributionKit;
    registry.add<AttributionCallbacks>("AttributionCallbacks")
        .method(Kit::kConversionData, &AttributionCallbacks::didReceiveConversionData)
        .method(Kit::kConversionDataError, &AttributionCallbacks::didReceiveConversionDataWithError)
        .method(Kit::kAppOpenAttribution, &AttributionCallbacks::onAppOpenAttribution);
}

void AttributionCallbacks::didReceiveConversionData(std::string json) {
    // Logged before parsing, so text that is then refused can still be read in the log.
    DebugLog::Log(kConversionDataPrefix + json);
    // The kit's text is outside input: no exception leaves the message.
    nlohmann::json data;
    try {
        data = JsonUtil::ParseObject(json);
    } catch (const std::invalid_argument&) {
        DebugLog::LogError(kNotAnObject);
        // Leaves before the report call, so unusable text does not reach the once-only report.
        return;
    }
    AnalyticsReports::ReportInstallAttributionOnce(data);
}

// The error text is dropped; only the fixed line is logged.
void AttributionCallbacks::didReceiveConversionDataWithError(std::string error) {
    (void)error;
    DebugLog::Log(kConversionError);
}
