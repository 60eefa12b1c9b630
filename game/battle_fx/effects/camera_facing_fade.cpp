/*
 * Holds an object on the main camera while fading its child's materials in a straight line from
 * their starting values. Start finds the renderer and records those values, Step recomputes the
 * faded ones from them each frame, and Reset writes them back. The shared materials are changed
 * directly, so the fade shows on whatever else uses them and lasts until something restores it.
 */
#include "game/battle_fx/effects/camera_facing_fade.h"

#include <algorithm>
#include <string>

#include "game/battle_fx/effects/battle_effect_names.h"
#include "game/framework/debug_log.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

void CameraFacingFade::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<CameraFacingFade>()) return;
    registry.add<CameraFacingFade>("CameraFacingFade")
        .base<platform::Behaviour>()
        .field("duration", &CameraFacingFade::duration);
}

void CameraFacingFade::FollowCamera() {
    const platform::Ref<platform::Camera> camera = platform::Camera::main();
    // Without a main camera the object keeps its last placement, and the fade goes on regardless.
    if (!camera) return;
    transform().setPosition(camera->transform().position());
    transform().setLocalRotation(camera->transform().localRotation());
}

void CameraFacingFade::Start() {
    elapsed_ = 0.0f;
    FollowCamera();
    // A missing child is logged and leaves renderer_ empty; Step then only follows the camera and
    // Reset does nothing.
    platform::Transform* child = transform().Find(BattleEffectNames::kFacingFadeChild);
    if (!child) {
        DebugLog::LogError(std::string(BattleEffectNames::kNoFacingFadeChild) +
                           std::string(BattleEffectNames::kFacingFadeChild));
        return;
    }
    renderer_ = child->gameObject().GetComponent<platform::Renderer>();
    if (!renderer_) return;
    // One start value and one colour serve all materials, so with several the last one having the
    // property sets them. Without any, the defaults remain: 0 and opaque white.
    for (const platform::Ref<platform::Material>& material : renderer_->sharedMaterials()) {
        if (!material) continue;
        if (material->HasProperty(BattleEffectNames::kFacingFadeProperty))
            startValue_ = material->GetFloat(BattleEffectNames::kFacingFadeProperty);
        if (material->HasProperty(BattleEffectNames::kColorProperty))
            startColour_ = material->GetColor(BattleEffectNames::kColorProperty);
    }
}

void CameraFacingFade::Step() {
    FollowCamera();
    // Capping the time at the duration stops the fade at zero instead of letting it run negative.
    elapsed_ = std::min(elapsed_ + platform::Time::deltaTime(), duration);
    if (!renderer_) return;
    float value = 0.0f;
    float alpha = startColour_.a;
    // Guards the division. With a start value of 0.8 and a duration of 3, the value after 1.5
    // seconds is 0.8 - 0.8 / 3 * 1.5 = 0.4.
    if (duration > 0.0f) {
        value = startValue_ - startValue_ / duration * elapsed_;
        alpha = startColour_.a - startColour_.a / duration * elapsed_;
    }
    // Red, green and blue stay at their recorded values; only alpha moves.
    platform::Color colour = startColour_;
    colour.a = alpha;
    for (const platform::Ref<platform::Material>& material : renderer_->sharedMaterials()) {
        if (!material) continue;
        if (material->HasProperty(BattleEffectNames::kFacingFadeProperty))
            material->SetFloat(BattleEffectNames::kFacingFadeProperty, value);
        if (material->HasProperty(BattleEffectNames::kColorProperty))
            material->SetColor(BattleEffectNames::kColorProperty, colour);
    }
}

// Restores the materials but not elapsed_, so a later Step writes faded values again.
void CameraFacingFade::Reset() {
    if (!renderer_) return;
    for (const platform::Ref<platform::Material>& material : renderer_->sharedMaterials()) {
        if (!material || !material->HasProperty(BattleEffectNames::kFacingFadeProperty)) continue;
        material->SetFloat(BattleEffectNames::kFacingFadeProperty, startValue_);
        material->SetColor(BattleEffectNames::kColorProperty, startColour_);
    }
}
