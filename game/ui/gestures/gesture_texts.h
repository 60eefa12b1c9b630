#pragma once
// The gesture layer's fixed texts: object names, log lines and captions.

namespace gesture_texts {

inline constexpr const char* kInputObjectName = "GestureInput";
inline constexpr const char* kPadShaderName = "Unlit/Color";

inline constexpr const char* kVanishedTouch = "GestureInput: a touch vanished without ending, in phase ";
inline constexpr const char* kNotRegistered = "GestureInput: not registered, cannot remove ";
inline constexpr const char* kPerspectiveCamera =
    "GestureInput: pixels to units needs an orthographic camera; keeping ";
inline constexpr const char* kNoCamera =
    "GestureInput: the scene has no camera; pixels to units stays (1, 1)";

}  // namespace gesture_texts
