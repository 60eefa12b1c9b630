#pragma once
// The texts of the screen widgets: animator triggers and log lines.
namespace widget_names {
inline constexpr const char* kStepUpTrigger = "StepUp";
inline constexpr const char* kStepDownTrigger = "StepDown";
inline constexpr const char* kNoStepSprites = "SteppedIndicatorView: no step sprites for step {0}";
inline constexpr const char* kProfileBound = "ProfileScreenView bound: ";
}  // namespace widget_names
