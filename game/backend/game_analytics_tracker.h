#pragma once
// The game's analytics tracker: the tracker as it is, found through the service locator.
#include "game/backend/analytics_tracker.h"

class GameAnalyticsTracker : public AnalyticsTracker {
public:
    // The registered tracker (any AnalyticsTracker); std::runtime_error when none is registered.
    static AnalyticsTracker& get_Instance() { return ServiceLocator::Get<AnalyticsTracker>(); }
};
