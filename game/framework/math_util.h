#pragma once

// Easing curves and tolerance tests for script code. Powers are taken in double precision and narrowed,
// so a curve hits its end points exactly.

#include <algorithm>
#include <cmath>

class MathUtil {
public:
    MathUtil() = delete;

    static float PowerIn(float start, float end, float t, float power) {
        return Narrow(start + (static_cast<double>(end) - start) * Pow(t, power));
    }
    static float PowerCurve(float start, float end, float t, float power) {
        return PowerIn(start, end, t, power);
    }
    // End at t = 0, start at t = 1.
    static float PowerReverse(float start, float end, float t, float power) {
        return Narrow(start + (static_cast<double>(end) - start) * (1.0 - Pow(t, power)));
    }
    // Eases into the midpoint and out of it; both halves meet at t = 0.5.
    static float PowerSplit(float start, float end, float t, float power) {
        const double half = (static_cast<double>(end) - start) * 0.5;
        if (t < 0.5f) return Narrow(start + half * Pow(2.0 * t, power));
        return Narrow(end - half * (1.0 - Pow(2.0 * t - 1.0, power)));
    }

    static bool IsNearZero(float value, float epsilon) { return std::fabs(value) < epsilon; }
    static bool Approximately(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }

    // Runs from the smaller bound to the larger one whatever their order; 0.5 for a range of no width.
    static float InverseLerpClamped(float value, float a, float b) {
        if (Approximately(a, b, 0.0001f)) return 0.5f;
        const float lo = std::min(a, b);
        const float hi = std::max(a, b);
        return (std::clamp(value, lo, hi) - lo) / (hi - lo);
    }

private:
    static double Pow(double base, double power) { return std::pow(base, power); }
    static float Narrow(double value) { return static_cast<float>(value); }
};
