/*
 * Holds the display texts, format strings, log messages, event names and lookup keys that the
 * story code shares. Most formats use numbered placeholders such as {0}, so their arguments must
 * be passed in that order. As inline constants they can be included in many source files without
 * duplicate definitions.
 */
#pragma once
// The story screens' fixed texts and formats.
namespace StoryNames {

// Sizes kTierNames: raising it without adding a name compiles but leaves a null entry, while more
// names than the count do not compile.
inline constexpr int kTierCount = 4;
inline constexpr const char* kArcNumberFormat = "Arc {0}";
inline constexpr const char* kTierProgressFormat = "{0}/{1}";
// Unlike its neighbours this is a printf format: it takes a floating-point value, rounds it to a
// whole number and prints a literal percent sign, so 66.7 becomes "67%".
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
// The range in the text is written out by hand and has to follow kFighterClassCount.
inline constexpr const char* kOpponentClassOutOfRange =
    "StoryTeamPicker: an opponent of class {0} is not counted (classes 0 to 3 only)";

// The chapter maps and their node views.
inline constexpr const char* kNodeClickCue = "UI_StoryNode";
inline constexpr const char* kNodeViewName = "{0}_{1}";
inline constexpr const char* kNodeViewWithoutNode = "StoryNodeView: the view has no story node";
inline constexpr const char* kMapWithoutRendererPrefab = "ChapterMapView: no renderer prefab";
inline constexpr const char* kMapRendererMissing = "ChapterMapView: the renderer prefab holds no story map renderer";
inline constexpr const char* kMapWithoutSceneUi = "ChapterMapView: no scene UI service";
// The map renderer is the menu's behaviour of the mode switch.
inline constexpr int kRendererModeKind = 1;
inline constexpr const char* kPlayCountFormat = "{0}/{1}";

// The chapter carousel's items.
inline constexpr const char* kChapterNumberFormat = "{0}";
inline constexpr const char* kEmptyChapterGroup = "StoryNodeItemView: the chapter group is empty";

// The tutorial tasks, the chapter binder and the menu openers.
inline constexpr const char* kTutorialStage = "stage_tutorial";
inline constexpr const char* kTutorialDeckCountParameter = "TutorialDeckCardCount";
inline constexpr const char* kMissingTutorialFighter = "ScriptedBattleTask: fighter {0} or {1} is not in the fighter table";
inline constexpr const char* kScriptedMatchLog = "ScriptedBattleTask: {0}";
inline constexpr const char* kActionMaskNoMatch = "ActionMaskTask: the match has no first player entry";
inline constexpr const char* kUnknownActionKind = "ActionMaskTask: action kind {0} is not in the table; skipped";
// StoryMapView also logs this when the random service is missing.
inline constexpr const char* kNoDecoration = "StoryMapView: the decoration list is empty; no decoration attached";
inline constexpr const char* kStoryPageEvent = "Story.PageShown";
inline constexpr const char* kChapterChosenEvent = "Story.ChapterChosen";
// StoryNodeFocusTask finds the map by this object name, so renaming the scene object means
// changing it here.
inline constexpr const char* kStoryMapObject = "StoryMap";
// Also logged when the object exists but carries no ChapterMapView.
inline constexpr const char* kNoStoryMap = "StoryNodeFocusTask: the story map is not in the scene";
inline constexpr const char* kNoOpenNode = "StoryNodeFocusTask: the story map has no open node";

}  // namespace StoryNames
