#pragma once
// A tracked view that carries the tween settings of its show and hide animation: the durations, the
// scale it grows from, and the colour it fades through.
#include "game/ui/tracked_view.h"
#include "platform/math/color.h"

class AnimatedTrackedView : public TrackedView {
public:
    float ShowSeconds = 0.5f;
    float StartScale = 1.5f;
    int EaseType = 2;
    float HideSeconds = 0.3f;
    platform::Color FadeColor{0.0f, 0.0f, 0.0f, 0.5f};
};
