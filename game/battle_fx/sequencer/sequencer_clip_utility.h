#pragma once

#include "platform/anim/animation_curve.h"

class SequencerClipUtility {
public:
    // Stretches the curve's keys to a new duration in seconds (times snapped to 1/60 s, tangents
    // divided by the factor); a curve without keys or ending at 0 gets two keys of value 1.
    static void RescaleCurve(platform::AnimationCurve& curve, float duration);
};
