#pragma once

// Game Center on the script side: signs the local player in (at start when the settings allow, or on
// request), reports achievements through the native entry point, opens the standard view, resets every
// achievement, and takes the native side's answers as messages. It sits on the scene object
// "FirstPartyService" so that those messages reach it.

#include <functional>
#include <memory>
#include <string>

#include "game/data/i_achievement_reporter.h"
#include "game/framework/base_behaviour.h"
#include "game/framework/prefs_value.h"
#include "platform/core/object.h"

namespace platform {
class TypeRegistry;
}

class GameCenterService : public BaseBehaviour, public IAchievementReporter {
public:
    static constexpr const char* kTypeName = "GameCenterService";
    static constexpr const char* kObjectName = "FirstPartyService";
    static constexpr const char* kSkipAutoSignInKey = "GameCenter.SkipAutoSignIn";
    static constexpr const char* kReportPrefix = "GameCenter: reporting achievement ";
    static constexpr const char* kReportedPrefix = "GameCenter: achievement reported ";
    static constexpr const char* kErrorPrefix = "GameCenter: achievement error ";
    static constexpr const char* kResetPrefix = "GameCenter: reset all achievements: ";

    using ReportHandler = std::function<void(bool)>;

    GameCenterService();

    // The registered service, kept once found; std::runtime_error when none is registered.
    static GameCenterService& get_Instance();
    static bool get_IsAuthenticated();
    static void Authenticate(std::function<void()> onSuccess, std::function<void()> onFailure);

    bool CanReport() const override { return get_IsAuthenticated(); }
    void ReportAchievement(const std::string& identifier) override;
    // The standard view, on its achievements page.
    void ShowGameCenter();
    void ResetAllAchievements();
    // The menu's sign-in: the standard view once signed in; `onFailure` (the menu's one-button box) when
    // the sign-in fails. The auto-sign-in setting stays as it is.
    void SignInOnRequest(std::function<void()> onFailure);

    void set_AchievementReportHandler(ReportHandler handler) { reportHandler_ = std::move(handler); }
    PrefsValue<bool>& get_SkipAutoSignIn() { return *skipAutoSignIn_; }

    // The native side's answers.
    void AchievementReportSuccess(std::string text);
    void AchievementReportError(std::string text);
    void AchievementLoadError(std::string text);
    void DidLoadAchievementsFromNative(std::string text);
    static void LogAchievementError(const std::string& text);

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;

private:
    void TryAutoSignIn();

    std::unique_ptr<PrefsValue<bool>> skipAutoSignIn_;
    ReportHandler reportHandler_;
};
