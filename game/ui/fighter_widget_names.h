#pragma once

// Fixed texts of the fighter widget: formats, sprite names and its cue.

namespace FighterWidgetNames {

inline constexpr const char* kLevelFormat = "Lv {0}";
inline constexpr const char* kHealthFormat = "{0}/{1}";
inline constexpr const char* kRegenFormat = "+{0}/min";
// Minutes and seconds of the knock-out countdown.
inline constexpr const char* kKnockoutTimerFormat = "{0:D2}:{1:D2}";
// The class badge of fighter classes 0 to 3, and of any other class.
inline constexpr const char* kClassBadgeSprites[] = {"Badges/class_none", "Badges/class_striker",
                                                     "Badges/class_grappler", "Badges/class_defender"};
inline constexpr const char* kOtherClassBadgeSprite = "Badges/class_other";
// Rarity sprites, filled with the rarity row's sprite name.
inline constexpr const char* kRarityFrameFormat = "Rarity/{0}_frame{1}";
inline constexpr const char* kRarityFrameVariant = "_alt";
inline constexpr const char* kRarityPipFormats[] = {"Rarity/{0}_pip1", "Rarity/{0}_pip2", "Rarity/{0}_pip3",
                                                    "Rarity/{0}_pip4"};
inline constexpr const char* kRarityImageFormat = "Rarity/{0}";
inline constexpr const char* kSelectCue = "ui_fighter_select";
// Log texts.
inline constexpr const char* kNoRarityRow = "UnitDetailView: no rarity row for rarity ";
inline constexpr const char* kOwnerLookupFailed = "UnitDetailView: the owner lookup failed: ";

}  // namespace FighterWidgetNames
