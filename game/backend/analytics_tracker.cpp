#include "game/backend/analytics_tracker.h"

void AnalyticsTracker::Track(const std::string& name, const std::string& json, std::int32_t type) {
    pending_.push_back({name, json, type, ++sequence_});
}
