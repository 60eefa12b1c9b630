#pragma once
// The settings screen's main page: the version line, the debug-page button and the Game Center
// button, set up once.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class SettingsMainPage : public BaseBehaviour {
public:
    platform::Ref<platform::Button> DebugButton;
    platform::Ref<platform::Button> GameCenterButton;
    platform::Ref<platform::Text> VersionText;

    // Once: the version line from the application settings (their default version without them).
    void SetupOnce();
    bool get_SetUp() const { return setUp_; }

private:
    bool setUp_ = false;
};
