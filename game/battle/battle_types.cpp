/*
 * Describes the battle components to the type registry: a name, a base class and the fields and
 * methods reachable by name. RegisterBattleTypes is the wide entry point and ends by calling
 * RegisterBattleSceneTypes, which covers the battle scene, its lighting and its HUD. Classes with
 * a registration function of their own are delegated to it, the others are described in place. The
 * strings are the names seen from outside the code, so they must stay put when a C++ member is
 * renamed.
 */
#include "game/battle/battle_types.h"

#include "game/battle/auto_nested_list_item_view.h"
#include "game/battle/auto_timeline_item.h"
#include "game/battle/battle_camera_follower.h"
#include "game/battle/fighter_auto_view.h"
#include "game/battle/debug/debug_battle_types.h"
#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_hud.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "game/ui/view_controller.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_sub_scene_loader.h"
#include "game/battle/character_lighting_receiver.h"
#include "game/battle/character_lighting_settings.h"
#include "game/battle/lighting_preset_library.h"
#include "game/battle/special_move_screen_effect.h"
#include "game/battle/stage_animation_object.h"
#include "game/battle/touch_marker_view.h"
#include "game/battle/camera_holder.h"
#include "game/battle/fighter_model_rig.h"
#include "game/battle/screen_capture.h"
#include "game/battle/versus/online_match_types.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"

// A static member of the class, though defined here; CameraObject is its one registered field.
void CameraHolder::RegisterType(platform::TypeRegistry& registry) {
    registry.add<CameraHolder>("CameraHolder")
        .base<platform::Behaviour>()
        .field("CameraObject", &CameraHolder::CameraObject);
}

// Render types go in first, then the model, camera and capture components, then the scene's own
// set.
void RegisterBattleTypes(platform::TypeRegistry& registry) {
    platform::RegisterRenderTypes(registry);
    FighterModelRig::RegisterType(registry);
    CameraHolder::RegisterType(registry);
    ScreenCapture::RegisterType(registry);
    BattleCameraFollower::RegisterType(registry);
    RegisterBattleSceneTypes(registry);
    RegisterOnlineMatchTypes(registry);
}

void RegisterBattleSceneTypes(platform::TypeRegistry& registry) {
    // The registered method name differs from the C++ one: a call to "PlayFixedCue" lands in
    // InvokeFixedCue.
    registry.add<BattleSceneController>("BattleSceneController")
        .base<platform::Behaviour>()
        .field("EffectDriver", &BattleSceneController::EffectDriver)
        .field("VoiceTable", &BattleSceneController::VoiceTable)
        // Invoked by name after a round banner.
        .method("PlayFixedCue", &BattleSceneController::InvokeFixedCue);
    LightingPreset::RegisterType(registry);
    LightingPresetLibrary::RegisterType(registry);
    CharacterLightingSettings::RegisterType(registry);
    CharacterLightingReceiver::RegisterType(registry);
    // This type and the next register no fields, so here they gain just a name and the Behaviour
    // base.
    registry.add<SpecialMoveScreenEffect>("SpecialMoveScreenEffect").base<platform::Behaviour>();
    registry.add<StageAnimationObject>("StageAnimationObject").base<platform::Behaviour>();
    // Of the loader's public members only the reference size is registered; the unit ids, the
    // scene switch, the exit flag and the root are left to code.
    registry.add<BattleSubSceneLoader>("BattleSubSceneLoader")
        .base<platform::Behaviour>()
        .field("ReferenceWidth", &BattleSubSceneLoader::ReferenceWidth)
        .field("ReferenceHeight", &BattleSubSceneLoader::ReferenceHeight);
    // The HUD's element components, the auto-play list items: registered once, wherever first asked.
    BattleHud::RegisterTypes(registry);
    RegisterDebugBattleTypes(registry);
    AutoTimelineItem::RegisterType(registry);
    AutoNestedListItemView::RegisterType(registry);
    FighterAutoView::RegisterTypes(registry);
    registry.add<TouchMarkerView>("TouchMarkerView")
        .base<platform::Behaviour>()
        .field("Trail", &TouchMarkerView::Trail)
        .field("HistoryLength", &TouchMarkerView::HistoryLength)
        .field("Image", &TouchMarkerView::Image);
    // Its base is ViewController, not Behaviour directly as for the components described in place
    // above.
    registry.add<BattleHudController>("BattleHudController")
        .base<ViewController>()
        .field("Parts", &BattleHudController::Parts)
        .field("View", &BattleHudController::View)
        .field("CardList", &BattleHudController::CardList)
        .field("OpponentCardList", &BattleHudController::OpponentCardList)
        .field("TouchMarker", &BattleHudController::TouchMarker);
}
