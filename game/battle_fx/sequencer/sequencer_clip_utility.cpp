/*
 * Fits an animation curve to a new length in place, moving its keys one by one through the curve's
 * own MoveKey.
 */
#include "game/battle_fx/sequencer/sequencer_clip_utility.h"

#include <cmath>

void SequencerClipUtility::RescaleCurve(platform::AnimationCurve& curve, float duration) {
    const int count = curve.length();
    if (count == 0 || curve.keys().back().time == 0.0f) {
        curve.AddKey(0.0f, 1.0f);
        curve.AddKey(duration, 1.0f);
        return;
    }
    const float factor = duration / curve.keys().back().time;
    // A duration of 0 gives factor 0 and leaves the curve as it was.
    if (!std::isfinite(factor) || factor <= 0.0f) return;
    // Growing moves the last key first, shrinking the first, so no key passes its neighbour.
    const bool grow = factor > 1.0f;
    for (int n = 0; n < count; ++n) {
        const int i = grow ? count - 1 - n : n;
        platform::Keyframe key = curve.keys()[static_cast<std::size_t>(i)];
        // With the last key at 0.5 s and a duration of 1 s, factor is 2 and a key at 0.25 s lands
        // on 30/60 = 0.5 s.
        key.time = std::nearbyint(factor * key.time * 60.0f) / 60.0f;
        key.inTangent /= factor;
        key.outTangent /= factor;
        curve.MoveKey(i, key);
    }
}
