/*
 * Collects the component registrations of the whole game in one function, by calling the group
 * function of each area and then adding the boot's own classes. The registry passed in is the only
 * thing the calls here share.
 */
#include "game/boot/boot_types.h"

#include "game/backend/analytics/analytics_types.h"
#include "game/battle/battle_types.h"
#include "game/battle/versus/online_match_types.h"
#include "game/battle_fx/rendering/battle_render_types.h"
#include "game/battle_fx/rewards/reward_types.h"
#include "game/boot/app_start_controller.h"
#include "game/boot/boot_notice_panel.h"
#include "game/boot/boot_progress.h"
#include "game/boot/boot_scene_controller.h"
#include "game/boot/lists/list_item_views.h"
#include "game/boot/lists/paged_unit_list.h"
#include "game/screens/menu/feature_lock_toggle.h"
#include "game/boot/debug_scene_controller.h"
#include "game/boot/dev/data_tools.h"
#include "game/screens/cards/card_screen_types.h"
#include "game/screens/fighters/collection_types.h"
#include "game/screens/home/home_types.h"
#include "game/screens/inventory/inventory_types.h"
#include "game/screens/live_events/live_event_types.h"
#include "game/screens/dojo/dojo_list_types.h"
#include "game/screens/dojo/dojo_screen_types.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/screens/masteries/mastery_screen_types.h"
#include "game/screens/match/match_types.h"
#include "game/screens/menu/menu_page_types.h"
#include "game/screens/tutorial/tutorial_task_types.h"
#include "game/screens/profile/profile_types.h"
#include "game/ui/screen_component_types.h"
#include "game/ui/ui_types.h"
#include "platform/core/type_registry.h"

// A new component type that a scene or panel names must be reachable from one of these calls. Put
// it in the group function of its area if there is one, and here only if it has none.
void RegisterBootTypes(platform::TypeRegistry& registry) {
    RegisterUiTypes(registry);
    RegisterScreenComponentTypes(registry);
    RegisterAnalyticsTypes(registry);
    RegisterBattleTypes(registry);
    RegisterBattleSceneTypes(registry);
    RegisterOnlineMatchTypes(registry);
    RegisterBattleRenderTypes(registry);
    RegisterBattleEffectTypes(registry);
    RegisterRewardTypes(registry);
    RegisterInventoryTypes(registry);
    RegisterHomeTypes(registry);
    RegisterLiveEventTypes(registry);
    RegisterDojoListTypes(registry);
    RegisterDojoScreenTypes(registry);
    RegisterMatchTypes(registry);
    RegisterCollectionStoryTypes(registry);
    RegisterMenuPageTypes(registry);
    RegisterTutorialTaskTypes(registry);
    RegisterMasteryScreenTypes(registry);
    RegisterProfileScreenTypes(registry);
    RegisterCardScreenTypes(registry);
    // These classes list their fields in their own static RegisterType, so a new field that a
    // scene document should fill is added there and not in this function.
    AppStartController::RegisterType(registry);
    BootProgress::RegisterType(registry);
    BootNoticePanel::RegisterType(registry);
    PagedUnitList::RegisterType(registry);
    RegisterListItemViewTypes(registry);
    // The two toggles are added one by one here, beside the group functions of the menu and
    // live-event areas.
    FeatureLockToggle::RegisterType(registry);
    LiveEventBusyToggle::RegisterType(registry);
    // The two scene controllers are added without fields of their own. BootSceneController names
    // platform::Behaviour as its base here although the class derives from FlowSceneController, so
    // the registry is told nothing about the class in between.
    registry.add<BootSceneController>("BootSceneController").base<platform::Behaviour>();
    registry.add<DebugSceneController>("DebugSceneController").base<platform::Behaviour>();
    // Called without any condition, so the development tools are registered in a normal boot too.
    RegisterDevToolTypes(registry);
}
