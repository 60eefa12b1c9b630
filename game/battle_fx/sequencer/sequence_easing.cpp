/*
 * Computes the sequencer's interpolation curves. Ease turns a type into an index in Table and
 * calls the function found there, and Punch stands apart as an offset with no start or end. Most
 * curves scale a factor by end minus start and add start. The in-out forms double t and join two
 * half-size pieces at the middle. Apart from Spring no curve clamps t, so callers must keep it
 * between 0 and 1.
 */
#include "game/battle_fx/sequencer/sequence_easing.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979323846f;
// Sets how far the back curves swing past their ends; a larger number swings further.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the sine at -1 when its argument is 0, which is what makes the elastic
// curves meet their end points.
constexpr float kElasticPhase = kElasticPeriod / 4.0f;
// This is 2.75 squared, so the first arc of the bounce reaches exactly 1 at t = 1/2.75.
constexpr float kBounce = 7.5625f;
}  // namespace

// The order must match EasingType entry for entry, since the enum value is the index: EaseInQuad
// is 3 and sits at index 3. A missing entry would still compile and leave a null pointer at the
// end.
const std::array<SequenceEasing::Function, SequenceEasing::kCount>& SequenceEasing::Table() {
    static const std::array<Function, kCount> table = {
        Linear,        Clerp,          Spring,          EaseInQuad,  EaseOutQuad,  EaseInOutQuad,
        EaseInCubic,   EaseOutCubic,   EaseInOutCubic,  EaseInQuart, EaseOutQuart, EaseInOutQuart,
        EaseInQuint,   EaseOutQuint,   EaseInOutQuint,  EaseInSine,  EaseOutSine,  EaseInOutSine,
        EaseInExpo,    EaseOutExpo,    EaseInOutExpo,   EaseInCirc,  EaseOutCirc,  EaseInOutCirc,
        EaseInBounce,  EaseOutBounce,  EaseInOutBounce, EaseInBack,  EaseOutBack,  EaseInOutBack,
        EaseInElastic, EaseOutElastic, EaseInOutElastic};
    return table;
}

float SequenceEasing::Ease(EasingType type, float start, float end, float t) {
    const int index = static_cast<int>(type);
    // An enum can hold a number without an enumerator, so the index is checked before the table is
    // read.
    if (!IsValid(index)) return Linear(start, end, t);
    return Table()[static_cast<std::size_t>(index)](start, end, t);
}

float SequenceEasing::Punch(float amplitude, float t) {
    // At t = 1 the formula would leave a small remainder, about 0.00085 of the amplitude, so both
    // ends are forced to 0.
    if (t == 0.0f || t == 1.0f) return 0.0f;
    // A sine with period 0.3 under a decaying envelope. At t = 0.075 the sine is 1 and the result
    // is about 0.59 of the amplitude.
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin(t * (2.0f * kPi) / kElasticPeriod);
}

float SequenceEasing::Linear(float start, float end, float t) {
    return start + (end - start) * t;
}

// Interpolates an angle in degrees the shorter way round. The result is not wrapped: from 350 to
// 10 it adds 20 and ends at 370, and from 10 to 350 it takes off 20 and ends at -10.
float SequenceEasing::Clerp(float start, float end, float t) {
    const float c = end - start;
    if (c < -180.0f) return start + (360.0f - start + end) * t;
    if (c > 180.0f) return start - (360.0f - end + start) * t;
    return start + c * t;
}

float SequenceEasing::Spring(float start, float end, float t) {
    // The clamp is needed because a negative base with the power 2.2 below gives NaN once t passes
    // 1.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    // The factor passes 1 before settling: at t = 0.6 it is about 1.08. At t = 1 the sine term
    // vanishes and it is exactly 1.
    const float u = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                    (1.0f + 1.2f * (1.0f - t));
    return start + (end - start) * u;
}

float SequenceEasing::EaseInQuad(float start, float end, float t) {
    return (end - start) * t * t + start;
}

// At t = 0.5 this has covered 0.75 of the way.
float SequenceEasing::EaseOutQuad(float start, float end, float t) {
    return -(end - start) * t * (t - 2.0f) + start;
}

float SequenceEasing::EaseInOutQuad(float start, float end, float t) {
    const float c = end - start;
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t + start;
    // The second half restarts at 0 for its own parabola. With t = 0.75 it becomes 0.5 here and
    // the result is 0.875 of the way.
    t -= 1.0f;
    return -c / 2.0f * (t * (t - 2.0f) - 1.0f) + start;
}

float SequenceEasing::EaseInCubic(float start, float end, float t) {
    return (end - start) * t * t * t + start;
}

float SequenceEasing::EaseOutCubic(float start, float end, float t) {
    // Shifting t to the range -1 to 0 makes the cubic end flat at the target: t = 0.5 gives -0.125
    // + 1 = 0.875.
    t -= 1.0f;
    return (end - start) * (t * t * t + 1.0f) + start;
}

float SequenceEasing::EaseInOutCubic(float start, float end, float t) {
    const float c = end - start;
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t + start;
    t -= 2.0f;
    return c / 2.0f * (t * t * t + 2.0f) + start;
}

float SequenceEasing::EaseInQuart(float start, float end, float t) {
    return (end - start) * t * t * t * t + start;
}

float SequenceEasing::EaseOutQuart(float start, float end, float t) {
    t -= 1.0f;
    // An even power loses the sign of the shifted t, hence the leading minus, which the cubic and
    // quintic forms do not need.
    return -(end - start) * (t * t * t * t - 1.0f) + start;
}

float SequenceEasing::EaseInOutQuart(float start, float end, float t) {
    const float c = end - start;
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t * t + start;
    // After doubling, 2 is the end, so this maps the second half to -1 to 0. At t = 0.75 the
    // result is 0.96875 of the way.
    t -= 2.0f;
    return -c / 2.0f * (t * t * t * t - 2.0f) + start;
}

float SequenceEasing::EaseInQuint(float start, float end, float t) {
    return (end - start) * t * t * t * t * t + start;
}

float SequenceEasing::EaseOutQuint(float start, float end, float t) {
    t -= 1.0f;
    return (end - start) * (t * t * t * t * t + 1.0f) + start;
}

float SequenceEasing::EaseInOutQuint(float start, float end, float t) {
    const float c = end - start;
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * t * t * t * t * t + start;
    t -= 2.0f;
    return c / 2.0f * (t * t * t * t * t + 2.0f) + start;
}

// Uses a quarter of the cosine wave; t = 0.5 gives about 0.29 of the way.
float SequenceEasing::EaseInSine(float start, float end, float t) {
    const float c = end - start;
    return -c * std::cos(t * (kPi / 2.0f)) + c + start;
}

float SequenceEasing::EaseOutSine(float start, float end, float t) {
    return (end - start) * std::sin(t * (kPi / 2.0f)) + start;
}

float SequenceEasing::EaseInOutSine(float start, float end, float t) {
    return -(end - start) / 2.0f * (std::cos(kPi * t) - 1.0f) + start;
}

// The power never reaches 0, so at t = 0 the value is already 1/1024 of the way along; at t = 1 it
// is exact.
float SequenceEasing::EaseInExpo(float start, float end, float t) {
    return (end - start) * std::pow(2.0f, 10.0f * (t - 1.0f)) + start;
}

// The mirror case: exact at t = 0 and 1/1024 short of the end at t = 1.
float SequenceEasing::EaseOutExpo(float start, float end, float t) {
    return (end - start) * (-std::pow(2.0f, -10.0f * t) + 1.0f) + start;
}

float SequenceEasing::EaseInOutExpo(float start, float end, float t) {
    const float c = end - start;
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (t - 1.0f)) + start;
    t -= 1.0f;
    return c / 2.0f * (-std::pow(2.0f, -10.0f * t) + 2.0f) + start;
}

// A t beyond 1 makes the root's argument negative and the result NaN.
float SequenceEasing::EaseInCirc(float start, float end, float t) {
    return -(end - start) * (std::sqrt(1.0f - t * t) - 1.0f) + start;
}

float SequenceEasing::EaseOutCirc(float start, float end, float t) {
    t -= 1.0f;
    return (end - start) * std::sqrt(1.0f - t * t) + start;
}

float SequenceEasing::EaseInOutCirc(float start, float end, float t) {
    const float c = end - start;
    t *= 2.0f;
    if (t < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - t * t) - 1.0f) + start;
    t -= 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - t * t) + 1.0f) + start;
}

float SequenceEasing::EaseOutBounce(float start, float end, float t) {
    const float c = end - start;
    if (t < 1.0f / 2.75f) return c * (kBounce * t * t) + start;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (kBounce * t * t + 0.75f) + start;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (kBounce * t * t + 0.9375f) + start;
    }
    t -= 2.625f / 2.75f;
    return c * (kBounce * t * t + 0.984375f) + start;
}

// Plays EaseOutBounce backwards and upside down, from a start of 0 so that the real start is added
// only once.
float SequenceEasing::EaseInBounce(float start, float end, float t) {
    const float c = end - start;
    return c - EaseOutBounce(0.0f, c, 1.0f - t) + start;
}

float SequenceEasing::EaseInOutBounce(float start, float end, float t) {
    const float c = end - start;
    // Each half runs a full bounce over the whole distance and is then scaled by 0.5; the second
    // is raised by half the distance to join the first.
    if (t < 0.5f) return EaseInBounce(0.0f, c, t * 2.0f) * 0.5f + start;
    return EaseOutBounce(0.0f, c, t * 2.0f - 1.0f) * 0.5f + c * 0.5f + start;
}

float SequenceEasing::EaseInBack(float start, float end, float t) {
    return (end - start) * t * t * ((kBack + 1.0f) * t - kBack) + start;
}

float SequenceEasing::EaseOutBack(float start, float end, float t) {
    t -= 1.0f;
    return (end - start) * (t * t * ((kBack + 1.0f) * t + kBack) + 1.0f) + start;
}

float SequenceEasing::EaseInOutBack(float start, float end, float t) {
    const float c = end - start;
    // The halves use the larger kBackInOut, since each covers only half the distance.
    t *= 2.0f;
    if (t < 1.0f) return c / 2.0f * (t * t * ((kBackInOut + 1.0f) * t - kBackInOut)) + start;
    t -= 2.0f;
    return c / 2.0f * (t * t * ((kBackInOut + 1.0f) * t + kBackInOut) + 2.0f) + start;
}

float SequenceEasing::EaseInElastic(float start, float end, float t) {
    // The formula leaves a small remainder at t = 0, so the exact start is returned instead.
    if (t == 0.0f) return start;
    if (t == 1.0f) return end;
    const float c = end - start;
    t -= 1.0f;
    return -(c * std::pow(2.0f, 10.0f * t) * std::sin((t - kElasticPhase) * (2.0f * kPi) / kElasticPeriod)) +
           start;
}

// Swings past end and settles: at t = 0.15 the value is about 1.35 of the distance. The test for t
// = 1 removes the last remainder.
float SequenceEasing::EaseOutElastic(float start, float end, float t) {
    if (t == 0.0f) return start;
    if (t == 1.0f) return end;
    const float c = end - start;
    return c * std::pow(2.0f, -10.0f * t) * std::sin((t - kElasticPhase) * (2.0f * kPi) / kElasticPeriod) +
           c + start;
}

float SequenceEasing::EaseInOutElastic(float start, float end, float t) {
    if (t == 0.0f) return start;
    if (t == 1.0f) return end;
    const float c = end - start;
    // u runs from -1 to 1. At u = 0 the wave is -1 and both branches give the halfway value, so
    // they join without a jump.
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - kElasticPhase) * (2.0f * kPi) / kElasticPeriod);
    if (u < 0.0f) return -0.5f * (c * std::pow(2.0f, 10.0f * u) * wave) + start;
    return c * std::pow(2.0f, -10.0f * u) * wave * 0.5f + c + start;
}
