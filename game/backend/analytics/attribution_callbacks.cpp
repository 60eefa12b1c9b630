#include "game/backend/analytics/attribution_callbacks.h"

#include <nlohmann/json.hpp>

#include "game/backend/analytics_reports.h"
#include "game/framework/debug_log.h"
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
    DebugLog::Log(kConversionDataPrefix + json);
    // The kit's text is outside input: no exception leaves the message.
    const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object()) {
        DebugLog::LogError(kNotAnObject);
        return;
    }
    AnalyticsReports::ReportInstallAttributionOnce(data);
}

void AttributionCallbacks::didReceiveConversionDataWithError(std::string error) {
    (void)error;
    DebugLog::Log(kConversionError);
}
