/*
 * Gathers the registration of the battle rendering types in one call.
 */
#include "game/battle_fx/rendering/battle_render_types.h"

#include "game/battle_fx/rendering/character_render_camera.h"
#include "game/battle_fx/rendering/fixed_model_light.h"
#include "game/battle_fx/rendering/lightmap_binding.h"
#include "game/battle_fx/rendering/main_camera_offscreen.h"
#include "game/battle_fx/rendering/offscreen_camera_joiner.h"
#include "game/battle_fx/rendering/offscreen_overlay_camera.h"
#include "game/battle_fx/rendering/scene_texture_receivers.h"
#include "game/battle_fx/rendering/throttled_render_camera.h"

// Each class lists its own fields in its RegisterType, so a change of fields stays within the
// class, while a new component or data type needs a line here before documents can use it. The
// lightmap data type is registered just ahead of the binder.
void RegisterBattleRenderTypes(platform::TypeRegistry& registry) {
    CharacterRenderCamera::RegisterType(registry);
    MainCameraOffscreen::RegisterType(registry);
    OffscreenCameraJoiner::RegisterType(registry);
    OffscreenOverlayCamera::RegisterType(registry);
    SceneTextureReceivers::RegisterType(registry);
    FixedModelLight::RegisterType(registry);
    LightmapBindingData::RegisterType(registry);
    LightmapBinder::RegisterType(registry);
    ThrottledRenderCamera::RegisterType(registry);
}
