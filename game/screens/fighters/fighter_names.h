#pragma once

// Fixed texts of the fighter screens' widgets: game-parameter keys, formats and cue names.

#include "game/ui/home/home_names.h"
#include "game/ui/store/store_names.h"

namespace FighterNames {

// Game parameters of the comparison gauge.
inline constexpr const char* kPowerWeightParameter = "CompareGaugePowerWeight";
inline constexpr const char* kHpWeightParameter = "CompareGaugeHpWeight";
inline constexpr const char* kClassRangeParameter = "CompareGaugeClassRange";
inline constexpr const char* kClassWeightParameter = "CompareGaugeClassWeight";
// The class-advantage label: the bonus percentage.
inline constexpr const char* kClassBonusFormat = "+{0:F0}%";
// Team power cues: the power rose or held, or it fell.
inline constexpr const char* kPowerUpCue = "ui_power_up";
inline constexpr const char* kPowerDownCue = "ui_power_down";
// The stats view's number formats, list separator and percentage.
inline constexpr const char* kStatFlatFormat = "{0:F0}";
inline constexpr const char* kStatValueFormat = "{0}";
inline constexpr const char* kStatSeparator = " / ";
inline constexpr const char* kStatPercentFormat = "{0}%";
// Log texts.
inline constexpr const char* kMissingParameter = "UnitCompareGauge: no game parameter ";
inline constexpr const char* kNoClassRow = "UnitCompareGauge: no fighter class row for class ";

// The collection: item progress (held, required), the link slot and the items' object names.
inline constexpr const char* kItemProgressFormat = "{0}/{1}";
inline constexpr const char* kLinkSlotFormat = "Link {0}";
inline constexpr const char* kCollectionItemName = "{0}_{1}";
// The link slot icons: slot -1 (and any unknown slot), 0, 1, 2.
inline constexpr const char* kLinkSlotSprites[4] = {"LinkSlotNone", "LinkSlot1", "LinkSlot2", "LinkSlot3"};
inline constexpr const char* kNotACollectionEntry = "UnitCollectionItemView: the item data is not a collection entry";
inline constexpr const char* kNotAFighterItem = "FighterShardView: the item data is not a fighter item";
// Items a shard view counts towards.
inline constexpr int kShardTarget = 9;

// The level-up panel: numbers, the bonus percentages and their changes, the gain of power.
inline constexpr const char* kNumberFormat = "{0}";
inline constexpr const char* kPercentNumberFormat = "{0:F0}";
inline constexpr const char* kPercentSuffix = "%";
inline constexpr const char* kDeltaPrefix = "+";
inline constexpr const char* kMaxLevelTitle = "Maximum level";
inline constexpr const char* kMaxLevelMessage = "This fighter cannot rise any further.";
inline constexpr const char* kDialogButton = "OK";
// The shortage dialog: the title with the class name, the message with the amount and the class name.
inline constexpr const char* kShortageTitleFormat = "Not enough {0} essence";
inline constexpr const char* kShortageMessageFormat = "The next level takes {0} {1} essence.";
inline constexpr const char* kLevelUpCue = "ui_level_up";
inline constexpr const char* kNoLevelRow = "UnitLevelPanel: the level table has no row for level ";
inline constexpr const char* kRarityPastMultipliers = "UnitLevelPanel: no rarity multiplier for rarity ";
inline constexpr const char* kNoMastery = "UnitLevelPanel: the level row names an unknown mastery: ";

// The fighter page: its card count, the unlock's notices and the shop it opens.
inline constexpr const char* kCardCountFormat = "{0}";
// Broadcast with an empty text once an unlocked fighter is ready.
inline constexpr const char* kFighterUnlockedEvent = "FighterCollection.Unlocked";
// The page refreshes once when this follows an unlock.
inline constexpr const char* kUnlockShownEvent = "FighterCollection.UnlockShown";
inline constexpr const char* kShopView = StoreNames::kStoreView;
inline constexpr const char* kUnlockedFighterMissing = "The unlocked fighter could not be found.";

// The collection screen: the header event with its value, the view kept beside it, the music.
inline constexpr const char* kHeaderEvent = HomeNames::kHeaderEvent;
inline constexpr int kHeaderValue = 1;
inline constexpr const char* kKeptView = HomeNames::kAchievementsCompanion;
// Back on the list returns to the home panel (its document's name).
inline constexpr const char* kHomeView = "Home";
inline constexpr const char* kCollectionMusic = "BGM_Collection";
inline constexpr const char* kBackEvent = HomeNames::kBackEvent;
inline constexpr const char* kNoListItem = "FighterCollectionScreen: no list item for fighter ";

}  // namespace FighterNames
