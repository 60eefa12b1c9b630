/*
 * Fades one dimming value between the minimum and 1 and writes it to the renderers found under the
 * object. FadeOut, FadeIn and Hold only set a direction; Step moves the value and ends a fade at
 * its limit. Start resets the state, so a fade asked for before it is dropped.
 */
#include "game/battle_fx/effects/stage_dimmer.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle_fx/effects/battle_effect_names.h"
#include "platform/core/game_object.h"
#include "platform/render/material_property_block.h"

void StageDimmer::RegisterType(platform::TypeRegistry& registry) {
    if (registry.find<StageDimmer>()) return;
    registry.add<StageDimmer>("StageDimmer")
        .base<platform::Behaviour>()
        .field("fadeOutSpeed", &StageDimmer::fadeOutSpeed)
        .field("fadeInSpeed", &StageDimmer::fadeInSpeed)
        .field("minimum", &StageDimmer::minimum);
}

void StageDimmer::Start() {
    renderers_ = gameObject().GetComponentsInChildren<platform::Renderer>(true);
    for (const platform::Ref<platform::Renderer>& renderer : renderers_) {
        renderer->setCastShadows(false);
        renderer->setReceiveShadows(false);
        renderer->setUseLightProbes(false);
    }
    value_ = 1.0f;
    Apply();
    active_ = false;
}

void StageDimmer::FadeOut() {
    active_ = true;
    direction_ = -1.0f;
}

void StageDimmer::FadeIn() {
    active_ = true;
    direction_ = 1.0f;
}

// A zero direction takes the fade-out branch in Step and adds nothing, so the value stays where it
// is.
void StageDimmer::Hold() {
    active_ = true;
    direction_ = 0.0f;
}

// An empty result tells the caller to skip the frame altogether. Without a scene the speed is 1,
// so effects still run.
std::optional<float> StageDimmer::FrameSpeed() {
    const platform::Ref<BattleSceneController> scene = BattleSceneController::get_Instance();
    if (!scene) return 1.0f;
    if (scene->get_PhaseDone()) return std::nullopt;
    return scene->get_GameSpeed();
}

void StageDimmer::Step() {
    if (!active_) return;
    const std::optional<float> speed = FrameSpeed();
    if (!speed) return;
    const float g = *speed;
    if (direction_ > 0.0f) {
        // The change is per frame: with a fadeInSpeed of 0.05 and a game speed of 0.5, a value of
        // 0.9 becomes 0.925.
        value_ += g * direction_ * fadeInSpeed;
        if (value_ >= 1.0f) {
            value_ = 1.0f;
            active_ = false;
        }
    } else {
        value_ += g * direction_ * fadeOutSpeed;
        if (value_ <= minimum) {
            value_ = minimum;
            active_ = false;
        }
    }
    // Also runs on the step that ends the fade, so the exact limit reaches the renderers.
    Apply();
}

void StageDimmer::Apply() {
    platform::MaterialPropertyBlock block;
    for (const platform::Ref<platform::Renderer>& renderer : renderers_) {
        if (!renderer) continue;
        // Read first so that the renderer's other block properties are written back along with the
        // new value.
        renderer->GetPropertyBlock(block);
        block.SetFloat(BattleEffectNames::kDimProperty, value_);
        renderer->SetPropertyBlock(block);
    }
}
