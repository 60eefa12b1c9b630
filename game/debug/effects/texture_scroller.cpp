/*
 * Holds two independent scrollers. The first derives its sheet cell from the clock alone, so it
 * keeps no position of its own; the second adds up a position frame by frame on a material chosen
 * once at start.
 */
#include "game/debug/effects/texture_scroller.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "game/debug/effects/effect_names.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/text_format.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

void TextureScroller::Awake() {
    renderer_ = GetComponent<platform::Renderer>();
}

void TextureScroller::Update() {
    if (!renderer_) return;
    const platform::Ref<platform::Material> material = renderer_->material();
    if (!material) return;
    const int cells = columns * rows;
    // With 24 columns, 1 row and 10 frames per second, second 3 is frame 30, which wraps to cell 6
    // and a horizontal offset of 0.25.
    const int index = static_cast<int>(
        std::fmod(std::floor(platform::Time::time() * framesPerSecond), static_cast<double>(cells)));
    const platform::Vector2 size{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    const int u = index % columns;
    const int v = index / columns;
    // Cells run left to right from the top row down, while the offset counts from the bottom: with
    // 4 rows, row 0 sits at 0.75.
    material->SetTextureOffset(effect_names::kFirstTexture, {static_cast<float>(u) * size.x,
                                                             1.0f - size.y - static_cast<float>(v) * size.y});
    material->SetTextureScale(effect_names::kFirstTexture, size);
}

void MaterialOffsetLooper::Start() {
    const platform::Ref<platform::Renderer> renderer = GetComponent<platform::Renderer>();
    // A negative index must be ruled out here, since the cast below would make it a huge unsigned
    // number.
    if (renderer && materialIndex >= 0) {
        const std::vector<platform::Ref<platform::Material>> own = renderer->materials();
        if (static_cast<std::size_t>(materialIndex) < own.size())
            material_ = own[static_cast<std::size_t>(materialIndex)];
    }
    if (!material_)
        platform::Debug::LogError(platform::Format(effect_names::kNoMaterialAtIndex, {materialIndex}));
}

void MaterialOffsetLooper::Update() {
    if (!material_) return;
    const float step = platform::Time::deltaTime() * speed;
    if (reverse) {
        position_ -= step;
        // Wrapping drops the overshoot. Starting from 0, the first reverse step goes below zero
        // and so jumps to 1.
        if (position_ < 0.0f) position_ = 1.0f;
    } else {
        position_ += step;
        if (position_ > 1.0f) position_ = 0.0f;
    }
    material_->SetTextureOffset(effect_names::kSecondTexture, {0.0f, position_});
    material_->SetFloat(effect_names::kScrollValue, position_);
}
