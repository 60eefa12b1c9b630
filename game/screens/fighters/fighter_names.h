#pragma once

// Fixed texts of the fighter screens' widgets: game-parameter keys, formats and cue names.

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

}  // namespace FighterNames
