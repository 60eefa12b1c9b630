/*
 * Start fixes the distance per tick and launches a coroutine that moves the scroll position,
 * writes it to the material and waits one period. Without a material the ticks still run, so the
 * object is destroyed on time all the same.
 */
#include "game/debug/effects/scroll_once_fader.h"

#include "game/debug/effects/effect_names.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace {

// The tint fades in below this position and out above one minus it.
constexpr float kFadeSpan = 0.3f;

}  // namespace

void ScrollOnceFader::Start() {
    if (const platform::Ref<platform::Renderer> renderer = GetComponent<platform::Renderer>())
        material_ = renderer->material();
    // Speed is in scroll lengths per second: speed 1 at 30 ticks moves 1/30 per tick, about one
    // second for the whole pass.
    step_ = speed / static_cast<float>(ticksPerSecond);
    StartCoroutine(Run());
}

platform::Routine ScrollOnceFader::Run() {
    const float period = 1.0f / static_cast<float>(ticksPerSecond);
    for (;;) {
        position_ += step_;
        // The object goes at the end of the frame; this tick still shows.
        if (position_ >= 1.0f) platform::Object::Destroy(&gameObject());
        // Position 0.15 gives alpha 0.5 on the way in, and 0.85 gives 0.5 on the way out; between
        // the spans the last tint written stays.
        if (material_) {
            material_->SetTextureOffset(effect_names::kSecondTexture, {0.0f, position_});
            material_->SetFloat(effect_names::kScrollValue, position_);
            if (position_ < kFadeSpan)
                material_->SetColor(effect_names::kTintColor,
                                    {tintRed, tintGreen, tintBlue, position_ / kFadeSpan});
            else if (position_ > 1.0f - kFadeSpan)
                material_->SetColor(effect_names::kTintColor,
                                    {tintRed, tintGreen, tintBlue, (1.0f - position_) / kFadeSpan});
        }
        co_await platform::WaitForSeconds(period);
    }
}
