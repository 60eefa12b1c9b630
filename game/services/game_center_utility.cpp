/*
 * Carries script requests to the achievements kit and sends each outcome back as a named text
 * message to one scene object. Nothing is returned to the caller, so a missing kit is also
 * answered by message where an answer is expected.
 */
#include "game/services/game_center_utility.h"

#include <optional>
#include <vector>

#include "platform/core/native_messages.h"
#include "platform/kits/achievements_kit.h"

namespace {

void Answer(const char* method, const std::string& text) {
    platform::NativeMessages::Send(GameCenterUtility::kTargetObject, method, text);
}

}  // namespace

extern "C" void GameCenterReportAchievement(const char* achievementId) {
    // Must precede the call below, which builds a std::string, and building one from a null
    // pointer is undefined.
    if (!achievementId) {
        Answer(GameCenterUtility::kReportError, GameCenterUtility::kNullIdentifier);
        return;
    }
    GameCenterUtility::ReportAchievementWithId(achievementId);
}

void GameCenterUtility::ReportAchievementWithId(const std::string& identifier) {
    platform::kits::AchievementsKit* kit = platform::kits::AchievementsKit::Current();
    if (!kit) {
        Answer(kReportError, kNoKit);
        return;
    }
    // The identifier is captured by copy because the completion may run after the caller's string
    // is gone.
    kit->ReportAchievement(identifier, 100.0, true, [identifier](const std::optional<std::string>& error) {
        if (error) {
            Answer(kReportError, *error);
        } else {
            Answer(kReportSuccess, identifier);
        }
    });
}

void GameCenterUtility::LoadUnlockedAchievementsAsString() {
    platform::kits::AchievementsKit* kit = platform::kits::AchievementsKit::Current();
    if (!kit) {
        Answer(kLoadError, kNoKit);
        Answer(kDidLoad, "");
        return;
    }
    kit->LoadAchievements(
        [](const std::vector<std::string>& identifiers, const std::optional<std::string>& error) {
            // No return here: the load message still follows an error, as in the branch without a
            // kit.
            if (error) Answer(kLoadError, *error);
            std::string joined;
            // Identifiers "a" and "b" become "a|b"; an empty list gives an empty text.
            for (std::size_t i = 0; i < identifiers.size(); ++i) {
                if (i > 0) joined += kSeparator;
                joined += identifiers[i];
            }
            Answer(kDidLoad, joined);
        });
}

void GameCenterUtility::ShowLeaderboards() {
    if (platform::kits::AchievementsKit* kit = platform::kits::AchievementsKit::Current())
        kit->ShowStandardView(platform::kits::AchievementsViewPage::Leaderboards);
}
