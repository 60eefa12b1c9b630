#pragma once
// Where the battle's data and engine objects are found. The engine names what it wants (a type code
// and a name); these texts turn that name into a bundle location or a resource path.
//
// - Data files load from the resources at kResourcePrefix + name. The runtime mounts that prefix on
//   the build's battle data folder, so "packfile/common" is read from <data>/packfile/common.
// - Fighter models ("Char/Char_002", costume "Char/Char_002_01") come from bundle
//   kFighterBundlePrefix + id, asset "Char_002"; voice objects ("Sound_Voice_002") from the same
//   bundle, asset "Sound_Voice_002"; held items ("item/sword") from kItemBundle, asset "sword".
// - Stage scenes ("s000") load from bundle kStageBundlePrefix + name, scene name.
// - Effect, camera and system data may also ship in bundles, found by markers that none of the
//   engine's own names contain.
// The first description below that fits a name places it; anything else is read from the resources.
#include <string_view>

namespace BattleResourceLocations {

// Names holding the effect marker (and not the local-effect one) come from the effect bundle.
inline constexpr std::string_view kEffectMarker = "@effect/";
inline constexpr std::string_view kLocalEffectMarker = "@effect/local";
// Then shared and camera data come from the bundle named after the set the name holds.
inline constexpr std::string_view kSharedMarker = "@shared/";
inline constexpr std::string_view kCameraMarker = "@camera/";
inline constexpr std::string_view kSetPattern = "set[0-9]{3}";
// Then character data ("@chara" + kind + "_" + id) come from that character's bundle.
inline constexpr std::string_view kCharacterDataMarker = "@chara";
inline constexpr std::string_view kCharacterDataPattern = "@chara([a-z]+)_([0-9]{3})";
// Then two system tables by exact name.
inline constexpr std::string_view kSystemTableName = "@system/table";
inline constexpr std::string_view kSystemParamsName = "@system/params";
inline constexpr std::string_view kSystemTableAsset = "system_table.bytes";
inline constexpr std::string_view kSystemParamsAsset = "system_params.bytes";
// Kept objects: fighter models and held items,
inline constexpr std::string_view kModelPattern = "(Char)_([0-9]{3})(_[0-9]{2})?$";
inline constexpr std::string_view kItemPattern = "^item/([A-Za-z0-9_]+)$";
// and voice objects.
inline constexpr std::string_view kVoicePattern = "Sound_Voice_([0-9]{3})$";

inline constexpr std::string_view kEffectBundle = "battle_effects";
inline constexpr std::string_view kSystemBundle = "battle_system";
inline constexpr std::string_view kItemBundle = "battle_items";
inline constexpr std::string_view kFighterBundlePrefix = "chara_";
inline constexpr std::string_view kDataSuffix = ".bytes";
inline constexpr std::string_view kStageBundlePrefix = "stage_";
inline constexpr std::string_view kResourcePrefix = "BattleData/";
// The mount of kResourcePrefix (without its slash), for RuntimeOptions::resourceMounts.
inline constexpr std::string_view kResourceMount = "BattleData";

}  // namespace BattleResourceLocations
