/*
 * Sends a further camera into the main camera's scene texture, using the same order before
 * rendering: shadow map first, then the redirect.
 */
#include "game/battle_fx/rendering/offscreen_camera_joiner.h"

#include "game/battle/battle_render_names.h"
#include "game/battle_fx/rendering/character_render_camera.h"
#include "game/battle_fx/rendering/main_camera_offscreen.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"

void OffscreenCameraJoiner::Start() {
    if (const auto shadow = platform::GameObject::Find(BattleRenderNames::kShadowObject))
        shadowCaster_ = shadow->GetComponent<CharacterRenderCamera>();
    // Looked up once by object name; if it is not found, the redirect is skipped and this camera
    // keeps its own target.
    if (const auto main = platform::GameObject::Find(BattleRenderNames::kMainCameraObject))
        target_ = main->GetComponent<MainCameraOffscreen>();
    camera_ = GetComponent<platform::Camera>();
    if (camera_) camera_->AddRenderHook(this);
}

void OffscreenCameraJoiner::OnDestroy() {
    if (camera_) camera_->RemoveRenderHook(this);
}

void OffscreenCameraJoiner::OnPreRender() {
    if (shadowCaster_) shadowCaster_->RenderShadowMap();
    // The texture is fetched on each call, so it may be created after this component's Start.
    if (target_ && camera_) target_->BeginOffscreen(*camera_);
}

void OffscreenCameraJoiner::RegisterType(platform::TypeRegistry& registry) {
    registry.add<OffscreenCameraJoiner>("OffscreenCameraJoiner").base<platform::Behaviour>();
}
