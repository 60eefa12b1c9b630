#pragma once
// The platform's achievements service and its local player: sign-in, reporting an achievement's percent
// complete, loading the player's achievements, the standard view and the reset of every achievement.
// Completions may arrive on any thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::kits {

enum class AchievementsViewPage { Leaderboards = 0, Achievements = 1 };

class AchievementsKit {
public:
    using SignInCallback = std::function<void(bool signedIn)>;
    // The error's localized description, none on success.
    using ReportCallback = std::function<void(const std::optional<std::string>& error)>;
    using LoadCallback = std::function<void(const std::vector<std::string>& identifiers,
                                            const std::optional<std::string>& error)>;
    using ResetCallback = std::function<void(bool reset)>;

    virtual ~AchievementsKit() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(SignInCallback callback) = 0;
    virtual void ReportAchievement(const std::string& identifier, double percentComplete, bool showsBanner,
                                   ReportCallback callback) = 0;
    virtual void LoadAchievements(LoadCallback callback) = 0;
    virtual void ShowStandardView(AchievementsViewPage page) = 0;
    virtual void ResetAllAchievements(ResetCallback callback) = 0;

    // The kit in use; null until one is installed.
    static AchievementsKit* Current();
    static void SetCurrent(AchievementsKit* kit);
};

}  // namespace platform::kits
