#pragma once
// The settings screen's main page: the debug-page button and the Game Center button, set up once.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

class SettingsMainPage : public BaseBehaviour {
public:
    platform::Ref<platform::Button> DebugButton;
    platform::Ref<platform::Button> GameCenterButton;

    void SetupOnce() { setUp_ = true; }
    bool get_SetUp() const { return setUp_; }

private:
    bool setUp_ = false;
};
