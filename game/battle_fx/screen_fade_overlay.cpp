/*
 * Moves the overlay's alpha one step per Update while a direction is set; both start calls also
 * reset the level, so a fade begun midway jumps first.
 */
#include "game/battle_fx/screen_fade_overlay.h"

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/ui/graphic.h"

void ScreenFadeOverlay::StartFadeIn() {
    level_ = 0.0f;
    direction_ = 1;
}

void ScreenFadeOverlay::StartFadeOut() {
    level_ = 1.0f;
    direction_ = -1;
}

void ScreenFadeOverlay::Update() {
    if (direction_ == 0) return;
    transform().SetSiblingIndex(kFrontSiblingIndex);
    level_ = direction_ > 0 ? std::min(level_ + kFadeInStep, 1.0f) : std::max(level_ - kFadeOutStep, 0.0f);
    if (const platform::Ref<platform::Graphic> graphic = GetComponent<platform::Graphic>()) {
        platform::Color colour = graphic->color();
        colour.a = level_;
        graphic->setColor(colour);
    }
    // The exact comparison works because the clamps return exactly 0 or 1: fading out leaves about
    // 0.01 after 33 updates, and the 34th gives 0.
    if (level_ == 0.0f || level_ == 1.0f) direction_ = 0;
}
