#pragma once
// One queued analytics record, as uploaded and as kept in the queue file: a JSON object whose members
// follow the field order below.
#include <cstdint>
#include <string>
#include <tuple>

#include "platform/backend/record_json.h"

struct AnalyticsRecord {
    std::string PlayerId;
    std::string DeviceField1;
    std::string Platform;
    std::string OperatingSystem;
    std::int64_t Timestamp = 0;  // seconds since 1970-01-01 00:00:00 UTC
    std::string DeviceField2;
    std::string EventName;
    std::string ContextValue;
    std::string Payload;  // the event as JSON text
    std::int32_t Type = 5;

    static constexpr auto kJsonFields =
        std::make_tuple(platform::backend::JsonField("PlayerId", &AnalyticsRecord::PlayerId),
                        platform::backend::JsonField("DeviceField1", &AnalyticsRecord::DeviceField1),
                        platform::backend::JsonField("Platform", &AnalyticsRecord::Platform),
                        platform::backend::JsonField("OperatingSystem", &AnalyticsRecord::OperatingSystem),
                        platform::backend::JsonField("Timestamp", &AnalyticsRecord::Timestamp),
                        platform::backend::JsonField("DeviceField2", &AnalyticsRecord::DeviceField2),
                        platform::backend::JsonField("EventName", &AnalyticsRecord::EventName),
                        platform::backend::JsonField("ContextValue", &AnalyticsRecord::ContextValue),
                        platform::backend::JsonField("Payload", &AnalyticsRecord::Payload),
                        platform::backend::JsonField("Type", &AnalyticsRecord::Type));
};
