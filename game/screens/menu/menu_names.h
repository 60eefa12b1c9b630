#pragma once
// The menu widgets' fixed texts, formats and cues.
namespace MenuNames {

// The counter of a tutorial goal: (current, target); the inbox reader's page text has the same form.
inline constexpr const char* kProgressFormat = "{0}/{1}";
inline constexpr const char* kCompletionCue = "UI_GoalComplete";

// The pips' object names when a row makes its own.
inline constexpr const char* kPipName = "Pip{0}";
inline constexpr const char* kMissingKeyedChild = "KeyedChildRegistry: no child of key {0} under {1}";

}  // namespace MenuNames
