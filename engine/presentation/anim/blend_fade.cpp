/*
 * Turns elapsed time into a blend weight. advance moves the clock on, and updateWeight recomputes
 * the weight from the stored start and target through fadeCurveValue rather than stepping it from
 * its last value.
 */
#include "presentation/anim/blend_fade.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "presentation/anim/blend_math.h"

namespace kvAnimation {
namespace {

// π/2 as the float 0x3FC90FDA, one unit below the nearest float.
const float kQuarterTurn = std::bit_cast<float>(0x3FC90FDAu);

}  // namespace

float fadeCurveValue(uint32_t curve, float v) {
    switch (curve) {
        case kFadeLinear:
            return v;
        case kFadeEaseIn:
            return 1.0f - std::cos(v * kQuarterTurn);
        case kFadeEaseOut:
            return std::sin(v * kQuarterTurn);
        case kFadeSmoothBack:
            // Falls as v grows: 1 at v = 0, 0.25 - 0.75 + 1 = 0.5 at v = 0.5, and 0 at v = 1.
            return std::pow(v, 3.0f) * 2.0f - v * v * 3.0f + 1.0f;
        default:
            return 0.0f;
    }
}

void BlendFade::updateWeight() {
    if (curve == kFadeNone) return;
    if (duration < blend_math::kWeightEpsilon) {
        weight = targetWeight;
        return;
    }
    // Only v is clamped; elapsed itself keeps growing past duration.
    const float v = std::min(std::max(elapsed, 0.0f), duration) / duration;
    const float c = fadeCurveValue(curve, v);
    weight = startWeight * (1.0f - c) + c * targetWeight;
}

void BlendFade::advance(float delta) {
    if (curve == kFadeNone) return;
    elapsed += delta;
    updateWeight();
}

}  // namespace kvAnimation
