/*
 * Has its own camera draw into the scene texture of the MainCameraOffscreen found at start-up,
 * then tells that component to end the off-screen pass.
 */
#include "game/battle_fx/rendering/offscreen_overlay_camera.h"

#include "game/battle_fx/rendering/main_camera_offscreen.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_texture.h"

void OffscreenOverlayCamera::Start() {
    camera_ = GetComponent<platform::Camera>();
    target_ = gameObject().GetComponentInParent<MainCameraOffscreen>(true);
    if (camera_) camera_->AddRenderHook(this);
}

void OffscreenOverlayCamera::OnDestroy() {
    // Start registered this object by raw pointer, so the camera has to drop it before it goes.
    if (camera_) camera_->RemoveRenderHook(this);
}

void OffscreenOverlayCamera::OnPreRender() {
    if (!target_ || !camera_) return;
    // Asked for on each render and not kept, so a changed texture is picked up.
    platform::RenderTexture* const texture = target_->GetSceneTexture();
    camera_->setTargetTexture(texture);
    platform::RenderTexture::setActive(texture);
}

void OffscreenOverlayCamera::OnPostRender() {
    if (target_ && camera_) target_->EndOffscreenAndBlit(*camera_);
}

void OffscreenOverlayCamera::RegisterType(platform::TypeRegistry& registry) {
    registry.add<OffscreenOverlayCamera>("OffscreenOverlayCamera").base<platform::Behaviour>();
}
