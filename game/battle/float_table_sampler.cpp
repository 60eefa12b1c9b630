/*
 * Stateless linear interpolation over a caller-owned table, with an empty table logged instead of
 * read.
 */
#include "game/battle/float_table_sampler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/debug.h"

float FloatTableSampler::Sample(std::span<const float> table, float t) {
    const size_t n = table.size();
    if (n == 0) {
        platform::Debug::LogError(kEmptyTableLog);
        return 0.0f;
    }
    if (n == 1) return table[0];
    const float a = static_cast<float>(n - 1) * t;
    const float base = std::floor(a);
    if (!(base >= 0.0f)) return table[0];  // below the start, or not a number
    // With n = 5, t = 0.6 blends entries 2 and 3; at t = 1 there is no entry 5 to blend with.
    if (base + 1.0f >= static_cast<float>(n)) return table[n - 1];
    const auto i = static_cast<size_t>(base);
    const float f = std::clamp(a - base, 0.0f, 1.0f);
    return table[i] + (table[i + 1] - table[i]) * f;
}
