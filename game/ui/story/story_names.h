/*
 * Holds the wording and number patterns of the story screens as compile-time constants.
 */
#pragma once
// The story screens' fixed texts and formats.
namespace StoryNames {

inline constexpr int kTierCount = 4;
inline constexpr const char* kArcNumberFormat = "Arc {0}";
inline constexpr const char* kTierProgressFormat = "{0}/{1}";
// A printf pattern, unlike the brace formats above: 42.4 gives "42%".
inline constexpr const char* kTierPercentFormat = "%.0f%%";
// Fewer names than kTierCount would leave null entries; more would not compile.
inline constexpr const char* kTierNames[kTierCount] = {"Normal", "Hard", "Expert", "Master"};

inline constexpr const char* kLockedTierTitle = "Locked";
inline constexpr const char* kLockedTierMessage = "Finish every chapter of the previous difficulty first.";
inline constexpr const char* kLockedTierButton = "OK";

}  // namespace StoryNames
