#pragma once

// The Game Center settings: whether the application signs the player in by itself at start. Kept in the
// player preferences; a player who once declined the automatic sign-in is not asked again.

#include "game/framework/prefs_value.h"
#include "game/framework/service_locator.h"

class GameCenterSettings : public Service {
public:
    static constexpr const char* kAutoSignInKey = "GameCenter.AutoSignIn";

    GameCenterSettings() : autoSignIn_(kAutoSignInKey, true) {}

    // The registered settings; std::runtime_error when there are none.
    static GameCenterSettings& get_Instance() { return ServiceLocator::Get<GameCenterSettings>(); }

    bool get_AutoSignIn() const { return autoSignIn_.get_Value(); }
    void set_AutoSignIn(bool autoSignIn) { autoSignIn_.set_Value(autoSignIn); }

private:
    PrefsValue<bool> autoSignIn_;
};
