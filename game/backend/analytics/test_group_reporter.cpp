/*
 * Compares the player's current test group with the last one reported and sends an event only when
 * they differ.
 */
#include "game/backend/analytics/test_group_reporter.h"

#include <string>

#include "game/backend/analytics/test_group_event.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/playfab/i_player_info_service.h"
#include "game/framework/prefs_value.h"

void TestGroupReporter::ReportIfChanged(const IPlayerInfoService& playerInfo) {
    AnalyticsReports::Send(TestGroupEvent::kEventName, [&](AnalyticsTracker& tracker) {
        const std::string group = playerInfo.TestGroup();
        // Returns before touching the stored value, so leaving a test and rejoining the same group
        // sends nothing new.
        if (group == kNoTest) return;
        PrefsValue<std::string> stored(kPrefsKey, kNoTest);
        if (group == stored.get_Value()) return;
        TestGroupEvent event;
        event.TestName = playerInfo.TestName();
        event.Marker = 0;
        event.TestGroup = group;
        AnalyticsTracker::TrackEvent(tracker, event);
        // Stored after tracking, so an exception there leaves the group unreported for the next
        // call.
        stored.set_Value(group);
    });
}
