#pragma once

// The analytics tracker: events become records (name, JSON payload, type, sequence number) queued for
// upload.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "game/backend/analytics_event.h"
#include "game/framework/service_locator.h"

class AnalyticsTracker : public Service {
public:
    struct Record {
        std::string name;
        std::string json;
        std::int32_t type = 0;
        std::int64_t sequence = 0;
    };

    // Queues one record.
    void Track(const std::string& name, const std::string& json, std::int32_t type);

    // The one entry through which the game reports an event: fills the common fields and tracks the
    // event's JSON.
    template <class T>
    static void TrackEvent(AnalyticsTracker& tracker, T& event) {
        static_assert(std::is_base_of_v<AnalyticsEvent, T>, "an analytics event derives from AnalyticsEvent");
        AnalyticsEvent::FillCommon(event);
        tracker.Track(event.GetName(), event.ToJson().dump(), event.type);
    }

    const std::vector<Record>& pending() const { return pending_; }

private:
    std::vector<Record> pending_;
    std::int64_t sequence_ = 0;
};
