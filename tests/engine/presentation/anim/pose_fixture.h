/*
 * Finds and parses sample JSON for the animation tests, and judges matrices whose translation sits
 * in row 3. Comparison comes in two strengths, within a tolerance or byte for byte. Marker-filled
 * arrays pair with the byte comparison to show which matrices an update left untouched.
 */
#pragma once
// Shared by the pose output, helper bone, collision shape, swing bone and animation lines tests:
// matrix comparisons and the sample data sources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "presentation/anim/anim_math.h"

namespace anim_test {

using kvAnimation::vgMatrix44;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;

inline std::filesystem::path sampleDataPath(const std::string& name) {
    // Starts from this source file's own folder as the compiler recorded it in __FILE__; four
    // levels up from anim is the folder that holds tests and data.
    return std::filesystem::path(__FILE__).parent_path() / "../../../../data/anim" / name;
}

inline nlohmann::json readSampleJson(const std::string& name) {
    std::ifstream in(sampleDataPath(name));
    // The expectation does not end the function, so a missing file is reported here and parse then
    // throws on the empty input.
    EXPECT_TRUE(in) << name;
    return nlohmann::json::parse(in);
}

inline float rowLength3(const vgMatrix44& m, int i) {
    return std::sqrt(m.m[i][0] * m.m[i][0] + m.m[i][1] * m.m[i][1] + m.m[i][2] * m.m[i][2]);
}

inline vgVector translationOf(const vgMatrix44& m) {
    return {m.m[3][0], m.m[3][1], m.m[3][2], 1.0f};
}

inline ::testing::AssertionResult matricesNear(const vgMatrix44& a, const vgMatrix44& b, float tolerance) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Written as a negated <= so that a NaN difference fails instead of passing.
            if (!(std::fabs(a.m[i][j] - b.m[i][j]) <= tolerance)) {
                return ::testing::AssertionFailure()
                       << "element [" << i << "][" << j << "]: " << a.m[i][j] << " vs " << b.m[i][j];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

inline bool allFinite(const vgMatrix44* matrices, uint32_t count) {
    for (uint32_t b = 0; b < count; ++b) {
        for (const auto& row : matrices[b].m) {
            for (float v : row) {
                if (!std::isfinite(v)) return false;
            }
        }
    }
    return true;
}

// A matrix array filled with one marker value, to see which matrices an update writes.
inline std::vector<vgMatrix44> markedMatrices(uint32_t count, float marker) {
    std::vector<vgMatrix44> matrices(count);
    for (vgMatrix44& m : matrices) {
        for (auto& row : m.m) {
            for (float& v : row) v = marker;
        }
    }
    return matrices;
}

inline bool sameBytes(const vgMatrix44& a, const vgMatrix44& b) {
    // Bytes tell 0.0 from -0.0, which == would not.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace anim_test
