#pragma once
// Linear sampling of a float table over t in 0..1, clamped to its ends.
#include <span>

class FloatTableSampler {
public:
    FloatTableSampler() = delete;

    static constexpr const char* kEmptyTableLog = "FloatTableSampler: empty table, sampled as 0";

    // None: an error log and 0; one entry: that entry; otherwise the interpolation at (n - 1)·t.
    static float Sample(std::span<const float> table, float t);
};
