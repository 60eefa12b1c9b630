/*
 * Connects the scripts to the achievements kit in two ways. Sign-in, the standard view and the
 * reset call the kit directly and get their result in a callback. A report instead goes out
 * through the native entry point, and its outcome returns later as a message, dispatched by method
 * name to one of the registered answer methods, which log it and pass a plain success flag to the
 * report handler.
 */
#include "game/services/game_center_service.h"

#include "game/framework/debug_log.h"
#include "game/framework/life_guard.h"
#include "game/framework/service_locator.h"
#include "game/services/game_center_settings.h"
#include "game/services/game_center_utility.h"
#include "platform/core/type_registry.h"
#include "platform/kits/achievements_kit.h"

namespace {

platform::Ref<GameCenterService>& CachedInstance() {
    static platform::Ref<GameCenterService> instance;
    return instance;
}

}  // namespace

GameCenterService::GameCenterService()
    : skipAutoSignIn_(std::make_unique<PrefsValue<bool>>(kSkipAutoSignInKey, false)) {}

GameCenterService& GameCenterService::get_Instance() {
    platform::Ref<GameCenterService>& cached = CachedInstance();
    if (!cached) cached = platform::Ref<GameCenterService>(&ServiceLocator::Get<GameCenterService>());
    return *cached;
}

bool GameCenterService::get_IsAuthenticated() {
    const platform::kits::AchievementsKit* kit = platform::kits::AchievementsKit::Current();
    return kit && kit->IsAuthenticated();
}

// Either callback may be empty. Without a kit the failure runs before this call returns; otherwise
// the kit's answer picks which one of the two runs.
void GameCenterService::Authenticate(std::function<void()> onSuccess, std::function<void()> onFailure) {
    platform::kits::AchievementsKit* kit = platform::kits::AchievementsKit::Current();
    if (!kit) {
        if (onFailure) onFailure();
        return;
    }
    kit->Authenticate([onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool signedIn) {
        const auto& callback = signedIn ? onSuccess : onFailure;
        if (callback) callback();
    });
}

void GameCenterService::Start() {
    TryAutoSignIn();
}

// Two gates come before the attempt: the stored skip flag, then the settings, which may be
// unregistered. A failed attempt stores false in the settings, so the next start stops at the
// second gate.
void GameCenterService::TryAutoSignIn() {
    if (skipAutoSignIn_->get_Value()) return;
    GameCenterSettings* settings = ServiceLocator::Find<GameCenterSettings>();
    if (!settings || !settings->get_AutoSignIn()) return;
    Authenticate([settings] { settings->set_AutoSignIn(true); },
                 [settings] { settings->set_AutoSignIn(false); });
}

// A player already signed in gets the view at once and `onFailure` is dropped unused.
void GameCenterService::SignInOnRequest(std::function<void()> onFailure) {
    if (get_IsAuthenticated()) {
        ShowGameCenter();
        return;
    }
    // The success callback uses `this` after the kit's answer, hence the guard tied to this
    // object's life.
    Authenticate(WhileAlive(*this, [this] { ShowGameCenter(); }), std::move(onFailure));
}

void GameCenterService::ReportAchievement(const std::string& identifier) {
    DebugLog::Log(kReportPrefix + identifier);
    GameCenterReportAchievement(identifier.c_str());
}

void GameCenterService::ShowGameCenter() {
    if (platform::kits::AchievementsKit* kit = platform::kits::AchievementsKit::Current())
        kit->ShowStandardView(platform::kits::AchievementsViewPage::Achievements);
}

void GameCenterService::ResetAllAchievements() {
    if (!get_IsAuthenticated()) return;
    // The kit pointer is not tested again because the check above is true only when a kit exists.
    platform::kits::AchievementsKit::Current()->ResetAllAchievements(
        [](bool reset) { DebugLog::Log(std::string(kResetPrefix) + (reset ? "true" : "false")); });
}

void GameCenterService::AchievementReportSuccess(std::string text) {
    DebugLog::Log(kReportedPrefix + text);
    // The handler stays set after a call, so it hears each later report too; it gets no
    // identifier.
    if (reportHandler_) reportHandler_(true);
}

void GameCenterService::AchievementReportError(std::string text) {
    LogAchievementError(text);
    if (reportHandler_) reportHandler_(false);
}

void GameCenterService::AchievementLoadError(std::string text) {
    AchievementReportError(std::move(text));
}

void GameCenterService::DidLoadAchievementsFromNative(std::string text) {
    DebugLog::Log(text);
}

void GameCenterService::LogAchievementError(const std::string& text) {
    DebugLog::Log(kErrorPrefix + text);
}

// Native messages find their target by these strings, so they must equal the method names held in
// GameCenterUtility; renaming one side alone would cut off that answer.
void GameCenterService::RegisterType(platform::TypeRegistry& registry) {
    registry.add<GameCenterService>(kTypeName)
        .base<platform::Behaviour>()
        .method("AchievementReportSuccess", &GameCenterService::AchievementReportSuccess)
        .method("AchievementReportError", &GameCenterService::AchievementReportError)
        .method("AchievementLoadError", &GameCenterService::AchievementLoadError)
        .method("DidLoadAchievementsFromNative", &GameCenterService::DidLoadAchievementsFromNative);
}
