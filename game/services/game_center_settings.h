#pragma once

// The Game Center settings: whether the application signs the player in by itself at start. Kept in the
// player preferences; a player who once declined the automatic sign-in is not asked again.

#include <memory>
#include <string>

#include "game/framework/prefs_value.h"
#include "game/framework/service_locator.h"

class GameCenterSettings : public Service {
public:
    static constexpr const char* kAutoSignInKey = "GameCenter.AutoSignIn";
    static constexpr const char* kPlayerKey = "GameCenter.Player";

    GameCenterSettings() : autoSignIn_(std::make_unique<PrefsValue<bool>>(kAutoSignInKey, true)) {}

    // The cached settings, resolved again through the service locator when the cached ones are gone;
    // std::runtime_error when none are registered.
    static GameCenterSettings& get_Instance();

    // Creates the two persisted values: the automatic sign-in (default true) and the second one with
    // the given default (the boot passes a platform service's value).
    void Init(std::string secondDefault);

    bool get_AutoSignIn() const { return autoSignIn_->get_Value(); }
    void set_AutoSignIn(bool autoSignIn) { autoSignIn_->set_Value(autoSignIn); }
    // Empty before Init.
    std::string get_Player() const { return player_ ? player_->get_Value() : std::string(); }

private:
    std::unique_ptr<PrefsValue<bool>> autoSignIn_;
    std::unique_ptr<PrefsValue<std::string>> player_;
};
