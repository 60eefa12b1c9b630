/*
 * Fades an image by cancelling the tweens it owns, then either setting the alpha at once or
 * starting a new tween.
 */
#include "platform/ui/image.h"

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"

namespace platform {

void Image::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    fadeIgnoresTimeScale_ = ignoreTimeScale;
    // Comes before both branches, so an earlier fade cannot overwrite an alpha set at once.
    Tween::Cancel(*this);
    if (duration <= 0.0f) {
        Color faded = color();
        faded.a = alpha;
        setColor(faded);
        return;
    }
    TweenAlpha(*this, alpha, duration);
}

}  // namespace platform
