#pragma once
// Fixed texts of the test scenes' scripts: state and parameter names, keys, GUI and log lines.

namespace test_scene_names {

inline constexpr const char* kIdleState = "Base Layer.Idle";
inline constexpr const char* kLeftState = "Base Layer.WalkLeft";
inline constexpr const char* kRightState = "Base Layer.WalkRight";
inline constexpr const char* kLeftParameter = "WalkLeft";
inline constexpr const char* kRightParameter = "WalkRight";
// The arrow keys, by key code and by name (the input script names either).
inline constexpr int kRightArrowCode = 275;
inline constexpr int kLeftArrowCode = 276;
inline constexpr const char* kRightArrowName = "RightArrow";
inline constexpr const char* kLeftArrowName = "LeftArrow";
inline constexpr const char* kHeading = "Arrow keys: walk left and right";
inline constexpr const char* kStateChangedFormat = "ArrowKeyAnimatorTest: now in {0}";
inline constexpr int kLabelFontSize = 20;
inline constexpr float kHeadingSpace = 20.0f;

}  // namespace test_scene_names
