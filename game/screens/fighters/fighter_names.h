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

}  // namespace FighterNames
