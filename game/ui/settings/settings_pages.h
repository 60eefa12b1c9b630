#pragma once
// The two pages of the settings screen, on the screen's object.
#include "game/framework/base_behaviour.h"
#include "game/ui/settings/options_info_panel.h"
#include "game/ui/settings/options_main_panel.h"
#include "platform/core/object.h"

class SettingsPages : public BaseBehaviour {
public:
    platform::Ref<OptionsMainPanel> MainPage;
    platform::Ref<OptionsInfoPanel> DebugPage;
};
