/*
 * Offers the curves by type number through Ease, or directly as static functions sharing one
 * signature. EasingType, kCount and the private table in the source file describe the same list
 * and must change together. The class holds no state that changes, so the result depends on the
 * arguments alone.
 */
#pragma once

// The sequencer's interpolation curves: each maps (start, end, t) with t from 0 to 1 to a value that
// is start at 0 and end at 1.

#include <array>

// The values are indices into the table and can also arrive as authored numbers, so inserting or
// reordering entries changes which curve an existing number selects. Linear is 0 and
// EaseInOutElastic is 32.
enum class EasingType {
    Linear,
    Clerp,
    Spring,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

class SequenceEasing {
public:
    using Function = float (*)(float start, float end, float t);
    // Must be the number of enumerators, as IsValid uses it as its limit and the table as its
    // size.
    static constexpr int kCount = 33;

    // Authored numbers outside the table are refused where they are loaded.
    static bool IsValid(long long value) { return value >= 0 && value < kCount; }
    // The curve of the type; linear for a type outside the table.
    static float Ease(EasingType type, float start, float end, float t);
    // An offset that starts and ends at 0.
    static float Punch(float amplitude, float t);

    static float Linear(float start, float end, float t);
    // For angles in degrees. The end value can differ from end by a full turn.
    static float Clerp(float start, float end, float t);
    // Can pass end on the way; the only curve that limits t itself.
    static float Spring(float start, float end, float t);
    static float EaseInQuad(float start, float end, float t);
    static float EaseOutQuad(float start, float end, float t);
    static float EaseInOutQuad(float start, float end, float t);
    static float EaseInCubic(float start, float end, float t);
    static float EaseOutCubic(float start, float end, float t);
    static float EaseInOutCubic(float start, float end, float t);
    static float EaseInQuart(float start, float end, float t);
    static float EaseOutQuart(float start, float end, float t);
    static float EaseInOutQuart(float start, float end, float t);
    static float EaseInQuint(float start, float end, float t);
    static float EaseOutQuint(float start, float end, float t);
    static float EaseInOutQuint(float start, float end, float t);
    static float EaseInSine(float start, float end, float t);
    static float EaseOutSine(float start, float end, float t);
    static float EaseInOutSine(float start, float end, float t);
    static float EaseInExpo(float start, float end, float t);
    static float EaseOutExpo(float start, float end, float t);
    static float EaseInOutExpo(float start, float end, float t);
    static float EaseInCirc(float start, float end, float t);
    static float EaseOutCirc(float start, float end, float t);
    static float EaseInOutCirc(float start, float end, float t);
    static float EaseInBounce(float start, float end, float t);
    static float EaseOutBounce(float start, float end, float t);
    static float EaseInOutBounce(float start, float end, float t);
    // The back curves leave the range between start and end on purpose, so the receiver must
    // accept such values, as with a colour channel above 1.
    static float EaseInBack(float start, float end, float t);
    static float EaseOutBack(float start, float end, float t);
    static float EaseInOutBack(float start, float end, float t);
    // The elastic curves also leave the range, and they compare t with exactly 0 and 1 to return
    // exact ends.
    static float EaseInElastic(float start, float end, float t);
    static float EaseOutElastic(float start, float end, float t);
    static float EaseInOutElastic(float start, float end, float t);

private:
    // Built on the first call and then shared.
    static const std::array<Function, kCount>& Table();
};
