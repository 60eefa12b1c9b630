#pragma once
// Near-equality checks for points, and a screen size held for the length of a test.
#include <gtest/gtest.h>

#include "platform/core/screen.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform::testing {

inline constexpr float kNearTolerance = 1e-3f;

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kNearTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = kNearTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Sets the screen size; the default comes back with the object.
class ScreenSize {
public:
    ScreenSize(int width, int height) { Screen::SetResolution(width, height); }
    ~ScreenSize() { Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;
};

}  // namespace platform::testing
