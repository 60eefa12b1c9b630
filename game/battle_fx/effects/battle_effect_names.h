#pragma once
// The fixed names of the battle's effect actions and effect components: the events they listen to,
// the scene objects and bones they look up, the floor-key format, their log lines and printed prefix.
#include <string_view>

#include "game/battle/battle_scene_names.h"

namespace BattleEffectNames {

// Engine events.
inline constexpr const char* kFloorSpawnEvent = "evt_stage_floor_effect";
inline constexpr const char* kFollowEndEvent = "evt_eff_follow_end";
inline constexpr const char* kAnchoredEndEvent = "evt_eff_anchor_end";
inline constexpr const char* kSpawnerStartEvent = "evt_stage_spawner_start";
inline constexpr const char* kSpawnerRoundEvent = "gamesys_battle_start";

// Scene objects and bones.
inline constexpr std::string_view kActionRunnerObject = BattleSceneNames::kActionRunnerObject;
inline constexpr std::string_view kAttachParentObject = "BattleEffectAttachRoot";
inline constexpr std::string_view kVoiceSoundObject = "BattleVoiceSource";
inline constexpr std::string_view kOffsetBone = "Hips";
inline constexpr std::string_view kFacingFadeChild = "FadeMesh";

// The floor key made of the set-up event's 32-bit value.
inline constexpr const char* kFloorKeyFormat = "floor_%03d";
// Height of the ground point used for floor effects (a first bone of -2).
inline constexpr float kGroundHeight = 0.04f;
// Camera actions use the behaviour registered under this mode kind.
inline constexpr int kCameraModeKind = 3;

// Log lines.
inline constexpr const char* kTablePrefix = "BattleActionTable: bound ";
inline constexpr const char* kNoBattleScene = "BattleEffect: no battle scene";
inline constexpr const char* kBoneOutOfRange = "BattleEffect: bone index beyond the player's records: ";
inline constexpr const char* kNoRecords = "BattleEffect: the player's bone records are empty";
inline constexpr const char* kNoCurrentFloorPrefab = "StageFloorEffectAction: no current floor prefab, using the default";
inline constexpr const char* kNoFloorPrefab = "StageFloorEffectAction: no floor prefab";
inline constexpr const char* kNoCameraMode = "Camera action: no camera mode behaviour";
inline constexpr const char* kNoCameraShot = "Camera action: the camera has no shot component";
inline constexpr const char* kNoSoundComponent = "BattleVoiceTrigger: the voice object has no sound source";
inline constexpr const char* kNoAttachParent = "SpawnAtDataPositionAction: no attach object, instance destroyed";

}  // namespace BattleEffectNames

namespace BattleEffectNames {

// Shader properties of the effect fades and the stage dimming.
inline constexpr const char* kDimProperty = "_StageDim";
inline constexpr const char* kAlphaProperty = "_Alpha";
inline constexpr const char* kColorProperty = "_TintColor";
inline constexpr const char* kFacingFadeProperty = "_FadeValue";
inline constexpr const char* kNoFacingFadeChild = "CameraFacingFade: no child to fade, named ";
// The screen reflection plane's children, bone and overlay camera object.
inline constexpr std::string_view kReflectionPlaneChild = "ReflectionPlane";
inline constexpr std::string_view kReflectionGroundChild = "ReflectionGround";
inline constexpr std::string_view kReflectionBone = "Hips";
inline constexpr std::string_view kOverlayCameraObject = "BattleOverlayCamera";
inline constexpr const char* kNoReflectionChild = "ScreenReflectionPlane: no child named ";
inline constexpr const char* kFadeBeyondDuration =
    "BattleParticleEffect: the fade starts after the particles end, the effect does not fade";

}  // namespace BattleEffectNames

namespace BattleEffectNames {

// RandomHide: with this object in the scene the target hides at once, else two seconds later.
inline constexpr std::string_view kHideAtOnceObject = "HideAtOnce";
inline constexpr const char* kHideDebugCommandFirst = "hide_effects";
inline constexpr const char* kHideDebugCommandSecond = "hide_effects_random";

// SubtitleScheduler: the entry key of a subtitle id, and the line of an unknown one.
inline constexpr const char* kSubtitleKeyFormat = "sub_%04d";
inline constexpr const char* kNoSubtitle = "SubtitleScheduler: no subtitle ";

// The small scripts' texts.
inline constexpr const char* kScrollProperty = "_ScrollTilingOffset";
inline constexpr const char* kFpsPrefix = "FPS ";
inline constexpr const char* kFpsFormat = "%.1f";
inline constexpr const char* kStateButtonFirst = "State 0";
inline constexpr const char* kStateButtonSecond = "State 1";
inline constexpr const char* kStateEnterFirst = "StateMachineTester: enter state 0";
inline constexpr const char* kStateLeaveFirst = "StateMachineTester: leave state 0";
inline constexpr const char* kStateEnterSecond = "StateMachineTester: enter state 1";
inline constexpr const char* kStateLeaveSecond = "StateMachineTester: leave state 1";
// The keys that switch the CPU opponent's AI, on release.
inline constexpr const char* kCpuAiFirstKey = "a";
inline constexpr const char* kCpuAiSecondKey = "s";
// The material copy a fade makes of a projector's material is named with this suffix.
inline constexpr const char* kProjectorCopySuffix = " (Instance)";

}  // namespace BattleEffectNames
