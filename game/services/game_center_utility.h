#pragma once

// The native side of Game Center: reports achievements as complete, loads the player's achievements as
// one text and opens the leaderboards, answering the scripts with native messages to "FirstPartyService".
// Written against the platform's achievements kit; its completions may run on any thread.

#include <string>

extern "C" {
// The scripts' entry point: reports the achievement as 100 % complete. A null identifier is answered
// with an "AchievementReportError" and reaches no kit.
void GameCenterReportAchievement(const char* achievementId);
}

class GameCenterUtility {
public:
    static constexpr const char* kTargetObject = "FirstPartyService";
    static constexpr const char* kReportSuccess = "AchievementReportSuccess";
    static constexpr const char* kReportError = "AchievementReportError";
    static constexpr const char* kLoadError = "AchievementLoadError";
    static constexpr const char* kDidLoad = "DidLoadAchievementsFromNative";
    static constexpr const char* kNullIdentifier = "achievementID is null!";
    static constexpr const char* kNoKit = "Game Center is not available";
    static constexpr char kSeparator = '|';

    GameCenterUtility() = delete;

    static void ReportAchievementWithId(const std::string& identifier);
    // Sends "AchievementLoadError" first on an error, then always the identifiers joined with '|'.
    static void LoadUnlockedAchievementsAsString();
    static void ShowLeaderboards();
};
