#pragma once
// The fixed names of the battle presentation's small components: engine events they listen to, scene
// objects they look up, the bone that stands for a fighter's ground position, and their log lines.
#include <string_view>

namespace BattleFxNames {

// The bone whose position (height dropped) places a rig under a fighter.
inline constexpr std::string_view kGroundBone = "Hips";
// The kind under which the normal battle presentation behaviour is registered.
inline constexpr int kPresentationKind = 4;

inline constexpr const char* kSecondShotEvent = "evt_special_second_shot";
inline constexpr const char* kCounterShotEvent = "evt_special_counter_shot";
inline constexpr const char* kSpeedClipEndEvent = "evt_special_camera_end";
inline constexpr const char* kFadeInEvent = "evt_screen_fade_in";
inline constexpr const char* kFadeOutEvent = "evt_screen_fade_out";
inline constexpr const char* kWallArmEvent = "evt_wall_decoration_arm";
inline constexpr const char* kWallReleaseEvent = "evt_wall_decoration_release";

inline constexpr std::string_view kFadeOverlayObject = "ScreenFadeOverlay";
inline constexpr std::string_view kBridgeToggleObject = "BattleBridge";
inline constexpr std::string_view kFreezeFocusObject = "FreezeShotFocus";
inline constexpr std::string_view kWallTrackedObject = "WallTracker";

inline constexpr const char* kClipShotLog = "BattleClipPlayer: shot ";
inline constexpr const char* kClipPlayingLog = "BattleClipPlayer: playing ";
inline constexpr const char* kSideClipLog = "BattleSideClipPlayer: playing ";
inline constexpr const char* kFreezeNoFocusLog = "BattleFreezeShot: no focus object, nothing to freeze";
inline constexpr const char* kFadeInLog = "BattleFadeRelay: fade in";
inline constexpr const char* kFadeOutLog = "BattleFadeRelay: fade out";
inline constexpr const char* kBridgeEnableLog = "BattleFadeRelay: battle bridge on";
inline constexpr const char* kFollowMissingLog = "FollowNamedObject: no object named ";

}  // namespace BattleFxNames
