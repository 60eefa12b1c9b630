#pragma once

#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_curve.h"

class SequencerClipUtility {
public:
    // Stretches the curve's keys to a new duration in seconds (times snapped to 1/60 s, tangents
    // divided by the factor); a curve without keys or ending at 0 gets two keys of value 1.
    static void RescaleCurve(platform::AnimationCurve& curve, float duration);
    // Whether an event may set the clip's length and loop: yes without a clip, no for a clip marked
    // not editable, else exactly when the clip does not loop.
    static bool IsAdjustableClip(const platform::AnimationClip* clip) {
        if (!clip) return true;
        if ((clip->hideFlags() & platform::AnimationClip::kNotEditable) != 0) return false;
        return !clip->loop();
    }
};
