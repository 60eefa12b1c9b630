/*
 * Holds the fixed texts and numbers of the live-event screens as inline constexpr values, so many
 * source files can include them without duplicate definitions.
 */
#pragma once
// The fixed texts of the live-event screens.

namespace LiveEventNames {

// The battle-mode screen's panel.
inline constexpr const char* kBattleModePanel = "BattleModeScreen";
inline constexpr int kLiveEventTab = 2;
inline constexpr int kReturnHome = 0;

inline constexpr const char* kSampleNameA = "Rookie Challenger";
inline constexpr const char* kSampleNameB = "Veteran Challenger";
// The trailing space is part of the text, so a value joined after it needs no space of its own.
inline constexpr const char* kRoundTimePrefix = "Time ";

// RunPageAction hands this text to its error callback, while OnSelectTeam logs kNoEventSelected.
inline constexpr const char* kNoService = "LiveEventScreen: there is no live event service";
inline constexpr const char* kNoEventSelected = "LiveEventScreen: no live event is selected";

inline constexpr const char* kNoFighterTitle = "No fighter";
inline constexpr const char* kNoFighterMessage = "Choose a fighter for this fight first.";
inline constexpr const char* kSupportGoneTitle = "Not available";
inline constexpr const char* kSupportGoneMessage = "This friend's fighter cannot fight right now.";
inline constexpr const char* kButtonText = "OK";
inline constexpr const char* kNoStage = "LiveEventMatchSetupScreen: the master data holds no stage";
inline constexpr const char* kNoStageMessage = "This fight has no stage to play on.";
// The {0} is a slot for the failure detail, so the text has to be formatted before use.
inline constexpr const char* kSupportsFailed =
    "LiveEventMatchSetupScreen: the support fighters were not read: {0}";

}  // namespace LiveEventNames
