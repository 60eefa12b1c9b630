#pragma once
// The shipped UI root with the match set-up panel under it, as the set-up tap tests place them (the
// runtime must load the sample resources).
#include "game/screens/home/home_types.h"
#include "game/screens/match/match_types.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"

namespace match_setup_panel {

// The document types the two documents hold.
inline void RegisterTypes() {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    RegisterUiTypes(registry);
    RegisterMatchTypes(registry);
    RegisterHomeTypes(registry);
}

// "UI" with "UI/MatchSetupPanel" under it; the panel's set-up screen.
inline platform::Ref<MatchSetupScreenBase> Place() {
    using platform::GameObject;
    const platform::Ref<GameObject> root =
        platform::Object::Instantiate(platform::Resources::Load<GameObject>("UI/UI"));
    root->setName("UI");
    const platform::Ref<GameObject> panel = platform::Object::Instantiate(
        platform::Resources::Load<GameObject>("UI/MatchSetupPanel"), &root->transform(), false);
    panel->setName("MatchSetupPanel");
    return panel->GetComponent<MatchSetupScreenBase>();
}

}  // namespace match_setup_panel
