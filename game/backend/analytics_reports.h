#pragma once
// The game's analytics reports. Each builds one event and sends it through the registered analytics
// tracker; without a tracker nothing is sent.
class CardDeck;
class OwnedUnitModel;

class AnalyticsReports {
public:
    AnalyticsReports() = delete;

    static constexpr const char* kMemberListEvent = "member_list";

    // One deck of a fighter, after the decks were saved.
    static void ReportMemberList(const OwnedUnitModel& fighter, const CardDeck& deck);
};
