#pragma once
// The two pages of the settings screen, on the screen's object.
#include "game/framework/base_behaviour.h"
#include "game/ui/settings/debug_info_page.h"
#include "game/ui/settings/settings_main_page.h"
#include "platform/core/object.h"

class SettingsPages : public BaseBehaviour {
public:
    platform::Ref<SettingsMainPage> MainPage;
    platform::Ref<DebugInfoPage> DebugPage;
};
