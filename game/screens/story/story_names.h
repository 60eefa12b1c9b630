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

// The tutorial tasks, the chapter binder and the menu openers.
inline constexpr const char* kTutorialStage = "stage_tutorial";
inline constexpr const char* kTutorialDeckCountParameter = "TutorialDeckCardCount";
inline constexpr const char* kMissingTutorialFighter = "ScriptedBattleTask: fighter {0} or {1} is not in the fighter table";
inline constexpr const char* kScriptedMatchLog = "ScriptedBattleTask: {0}";
inline constexpr const char* kActionMaskNoMatch = "ActionMaskTask: the match has no first player entry";
inline constexpr const char* kUnknownActionKind = "ActionMaskTask: action kind {0} is not in the table; skipped";
inline constexpr const char* kStoryMapObject = "StoryMap";
inline constexpr const char* kNoStoryMap = "StoryNodeFocusTask: the story map is not in the scene";
inline constexpr const char* kNoOpenNode = "StoryNodeFocusTask: the story map has no open node";

}  // namespace StoryNames
