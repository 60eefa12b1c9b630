#pragma once
// Reports the player's test group once per installation, and again only when it changes; the no-test
// text is never reported. The last group reported is kept in the player preferences.
class IPlayerInfoService;

class TestGroupReporter {
public:
    TestGroupReporter() = delete;

    static constexpr const char* kPrefsKey = "analytics.lastTestGroup";
    static constexpr const char* kNoTest = "none";

    static void ReportIfChanged(const IPlayerInfoService& playerInfo);
};
