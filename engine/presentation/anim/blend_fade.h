#pragma once
// The weight fade of a blender: from a start weight to a target weight along one of five curves.
#include <cstdint>

namespace kvAnimation {

enum BlendFadeCurve : uint32_t {
    kFadeLinear = 0,
    kFadeEaseIn = 1,      // 1 - cos(v π/2)
    kFadeEaseOut = 2,     // sin(v π/2)
    kFadeSmoothBack = 3,  // 2v³ - 3v² + 1: runs from the target back to the start weight
    kFadeNone = 4,        // the weight keeps whatever it was given
};

// The six fade fields, in the order the animation line hands them over.
struct BlendFade {
    uint32_t curve = kFadeLinear;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float startWeight = 0.0f;
    float targetWeight = 1.0f;
    float weight = 1.0f;

    // The weight at the elapsed time; curve kFadeNone keeps it. A duration below 1e-6 gives the
    // target at once; an unknown curve stays at the start weight.
    void updateWeight();
    // Moves the elapsed time on and updates the weight; nothing for kFadeNone.
    void advance(float delta);
};

// The curve's share c of the target at v in [0, 1] (weight = start (1 - c) + c target).
float fadeCurveValue(uint32_t curve, float v);

}  // namespace kvAnimation
