#pragma once
// The story screens' fixed texts and formats.
namespace StoryNames {

inline constexpr int kTierCount = 4;
inline constexpr const char* kArcNumberFormat = "Arc {0}";
inline constexpr const char* kTierProgressFormat = "{0}/{1}";
inline constexpr const char* kTierPercentFormat = "%.0f%%";
inline constexpr const char* kTierNames[kTierCount] = {"Normal", "Hard", "Expert", "Master"};

inline constexpr const char* kLockedTierTitle = "Locked";
inline constexpr const char* kLockedTierMessage = "Finish every chapter of the previous difficulty first.";
inline constexpr const char* kLockedTierButton = "OK";

// The team picker's texts.
inline constexpr int kFighterClassCount = 4;
inline constexpr const char* kClassCountFormat = "x{0}";
inline constexpr const char* kCompletionFormat = "{0}%";
inline constexpr const char* kTeamNotFoundTitle = "Team";
inline constexpr const char* kTeamNotFoundMessage =
    "Your team could not be found on the server. Please try again.";
inline constexpr const char* kTeamNotFoundButton = "OK";
inline constexpr const char* kOpponentClassOutOfRange =
    "StoryTeamPicker: an opponent of class {0} is not counted (classes 0 to 3 only)";

}  // namespace StoryNames
