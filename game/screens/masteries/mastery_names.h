/*
 * Holds the mastery page's texts in one place, so that the views and panels carry no literals of
 * their own. Numbered placeholders such as {0} are filled by platform::Format in the order of the
 * arguments, which makes that order part of each format. Being inline constexpr, each constant is
 * one object shared by every source that includes the header.
 */
#pragma once
// The mastery page's fixed texts, formats, cue names and the analytics context.
namespace MasteryNames {

// Rows beyond this tier are never bought.
inline constexpr int kHighestBuyableTier = 11;

// Stands in the rank text of an option the fighter does not hold, where a held one shows its
// count.
inline constexpr const char* kNotHeldRank = "-";
// Item names without spaces, so that a script line can tap them by path.
inline constexpr const char* kOptionItemFormat = "MasteryOption{0}";
// With 3 as the argument this gives TierNode3.
inline constexpr const char* kPlacedNodeFormat = "TierNode{0}";
inline constexpr const char* kKindCountFormat = "x{0}";
// Has no placeholder, unlike the formats above.
inline constexpr const char* kSummarySuffix = "%";
inline constexpr const char* kFilteredListPanel = "FilteredListPanel";

// Several titles share a text but keep a constant each, so one dialog can be reworded without
// touching the others.
inline constexpr const char* kMaxRankTitle = "Mastery";
inline constexpr const char* kMaxRankMessage = "This mastery is already at its highest rank.";
inline constexpr const char* kNoSkillPointsTitle = "Mastery";
inline constexpr const char* kNoSkillPointsMessage = "You have no skill points left.";
inline constexpr const char* kOkButton = "OK";
inline constexpr const char* kBuyTitle = "Mastery";
inline constexpr const char* kBuyFormat = "Spend one skill point on {0}?";
inline constexpr const char* kSwitchTitle = "Switch mastery";
// Takes three arguments in this order: with A, 50 and gold it reads "Switch A for 50 gold coins?".
inline constexpr const char* kSwitchFormat = "Switch {0} for {1} {2} coins?";
inline constexpr const char* kTooPoorTitle = "Switch mastery";
inline constexpr const char* kTooPoorFormat = "You need more {0} coins.";
inline constexpr const char* kYesButton = "Yes";
inline constexpr const char* kNoButton = "No";

// The messages from here on start with the class they concern, and {0} carries the detail where
// there is one.
inline constexpr const char* kPurchaseFailed = "UnitDetailScreen: the mastery purchase failed: {0}";
inline constexpr const char* kShowTierFailed = "MasteryTierPanel: the tier could not be shown: {0}";
// The only message of this group with two arguments: the mastery first, then its depth.
inline constexpr const char* kNoTierRow = "MasteryTreeView: the mastery {0} of depth {1} has no tier row";
inline constexpr const char* kNoSlot = "MasteryTierPanel: the node view {0} has no slot";
inline constexpr const char* kNoFighterToShow = "MasteryPagePanel: the player has no fighter to show";
inline constexpr const char* kFighterLoadFailed = "MasteryPagePanel: the fighter could not be loaded: {0}";
inline constexpr const char* kSpentContext = "mastery_switch";

inline constexpr const char* kTierRowCue = "ui_mastery_tier";
inline constexpr const char* kPurchasedCue = "ui_mastery_bought";

}  // namespace MasteryNames
