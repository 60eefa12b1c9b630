/*
 * Compile-time constants for the launcher's lookups by name, resource names, costume grid and
 * choice tables; nothing here has state. The two-element arrays of control names hold side 1 at
 * index 0 and side 2 at index 1, whereas the launcher numbers its sides from 1. Texts with a
 * percent sign are printf-style formats, so a changed specifier must be matched wherever the
 * format is filled.
 */
#pragma once
// Fixed object names, texts, formats and tables of the debug battle launcher.
#include <array>
#include <cstdint>

namespace DebugBattleNames {

// Controls, found by name.
inline constexpr std::array<const char*, 2> kCharacterLists{"Side1CharacterList", "Side2CharacterList"};
inline constexpr std::array<const char*, 2> kOptionLists{"Side1OptionList", "Side2OptionList"};
inline constexpr std::array<const char*, 2> kSideSwitches{"Side1Switch", "Side2Switch"};
inline constexpr std::array<const char*, 2> kPortraits{"Side1Portrait", "Side2Portrait"};
inline constexpr std::array<const char*, 2> kHpInputs{"Side1HpInput", "Side2HpInput"};
// Takes the side number itself, not an array index: side 2 gives "Side2GradeList".
inline constexpr const char* kGradeListFormat = "Side%dGradeList";
inline constexpr const char* kShortListToggle = "ShortStageToggle";
inline constexpr const char* kStageList = "StageList";
inline constexpr const char* kLaunchKindList = "LaunchKindList";
inline constexpr const char* kExtraSwitch = "ExtraSwitch";
inline constexpr const char* kCpuOption = "CpuOption";
inline constexpr const char* kNoTimeLimit = "NoTimeLimit";
inline constexpr const char* kScrollList = "ScrollList";
inline constexpr const char* kCpuLevelInput = "CpuLevelInput";
inline constexpr const char* kCpuSecondInput = "CpuSecondInput";
inline constexpr const char* kCharacterInput = "CharacterInput";
inline constexpr const char* kCharacterButtonPrefix = "CharaButton_";
inline constexpr const char* kBuildInfoText = "BuildInfoText";
inline constexpr const char* kSubSceneLoader = "BattleSubSceneLoader";
inline constexpr const char* kLaunchMarker = "DebugBattleLaunched";

// The costume grid.
inline constexpr const char* kCostumeGrid = "CostumeGrid";
inline constexpr const char* kCostumeTemplate = "CostumeTemplate";
inline constexpr const char* kCostumeButtonPrefix = "CostumeButton_";
inline constexpr const char* kCostumeBundleFormat = "costumes_%d";
inline constexpr const char* kCostumeModelFormat = "model_%d_%d";
// Taken as first plus step times index, the three columns fall at x 336, 562 and 788, and the
// first two rows at y -267 and -522.
inline constexpr float kCostumeFirstX = 336.0f;
inline constexpr float kCostumeStepX = 226.0f;
inline constexpr float kCostumeFirstY = -267.0f;
inline constexpr float kCostumeStepY = -255.0f;
inline constexpr int kCostumeColumns = 3;

// Pictures.
inline constexpr const char* kPortraitBundle = "debug_portraits";
inline constexpr const char* kPortraitSheetPrefix = "portraits_";
inline constexpr const char* kCardBundleFormat = "cardpictures_%d";
// Pads the id to four digits, unlike the bundle format above: character 205 gives the sheet
// "cardpict_c0205" but the bundle "cardpictures_205".
inline constexpr const char* kCardSheetFormat = "cardpict_c%04d";

// The build information: a markup resource with a version and a build number.
inline constexpr const char* kBuildInfoResource = "Debug/build_info";
inline constexpr const char* kBuildInfoVersionNode = "version";
inline constexpr const char* kBuildInfoBuildNode = "build";
inline constexpr const char* kBuildInfoDefault = "Version 0.0.0 (local)";
// The version fills the first place and the build the second, which gives the same shape as the
// default text.
inline constexpr const char* kBuildInfoFormat = "Version %s (%s)";

// The overlay and scenes.
inline constexpr const char* kOverlayKey = "DebugOverlay";
inline constexpr const char* kOverlayPrefab = "Debug/DebugOverlay";
inline constexpr const char* kLauncherScene = "DebugBattleLauncher";
inline constexpr const char* kCpuLevelParameter = "DebugCpuLevelMax";

// The launcher's kind index selects an entry by position: StartBattleKind1 passes index 1 and
// means 2, StartBattleKind2 passes index 2 and means 0. Reordering the table changes what they
// launch.
inline constexpr std::array<int32_t, 3> kLaunchKinds{6, 2, 0};
// The launcher's default fighters, 204 and 205, are both listed. The size is written out, so it
// must grow with the list: too many entries do not compile, and too few leave ids of 0 at the end.
inline constexpr std::array<int32_t, 21> kCharacterIds{101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205,
                                                       206, 207, 208, 209, 301, 302, 303, 401, 402, 501};
// Three stages stand behind two shown options, so an option's index is not an index into this
// table.
inline constexpr std::array<const char*, 3> kShortStages{"stage_dojo", "stage_street", "stage_roof"};
// The short list's shown options.
inline constexpr std::array<const char*, 2> kShortStageOptions{"Dojo / Street", "Roof"};
// Begins with the three short-list stages in the same order, so indices 0 to 2 name the same stage
// in both tables.
inline constexpr std::array<const char*, 17> kFullStages{
    "stage_dojo",   "stage_street", "stage_roof",  "stage_harbor", "stage_temple", "stage_market",
    "stage_forest", "stage_bridge", "stage_train", "stage_castle", "stage_desert", "stage_snow",
    "stage_lab",    "stage_arena",  "stage_ship",  "stage_garden", "stage_night"};

// Equal to the first entry of the table below; keep the two in step.
inline constexpr int32_t kDefaultBaseHp = 400;
inline constexpr std::array<int32_t, 4> kBaseHpByGrade{400, 800, 1200, 1600};

// The log texts end in a space so that a value can follow directly.
inline constexpr const char* kVariantLog = "DebugBattleLauncher: variant ";
inline constexpr const char* kGradeLog = "DebugBattleLauncher: quick start, side 1 grade ";
inline constexpr const char* kCardPicturesLog = "DebugBattleLauncher: card pictures of ";
inline constexpr const char* kNoButtonLog = "DebugBattleLauncher: no character button for ";

}  // namespace DebugBattleNames
