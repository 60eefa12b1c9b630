#pragma once
// Float-to-integer conversions for the CPU's arithmetic on table values. A plain cast of a float
// outside the target's range is undefined, and the tables come from the host, so every conversion
// saturates (NaN becomes 0).
#include <cmath>
#include <cstdint>

namespace CpuAINumeric {

// 2^-31: turns a 31-bit draw into a fraction of 1.
inline constexpr float kDrawScale = 1.0f / 2147483648.0f;

inline int32_t truncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

inline uint32_t truncateToUint32(float value) {
    if (std::isnan(value) || value <= 0.0f) return 0;
    if (value >= 4294967296.0f) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

inline int32_t clampToInt32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace CpuAINumeric
