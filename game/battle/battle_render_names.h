#pragma once
// Fixed texts of the fighter rendering: the scene objects its components find by name, the shader
// properties and keywords they set, and their log lines. Shared by the battle scene's side
// (game/battle) and the presentation's rendering components (game/battle_fx/rendering).
#include <string_view>

namespace BattleRenderNames {

// Scene objects.
inline constexpr std::string_view kMainCameraObject = "BattleCamera";
inline constexpr std::string_view kShadowObject = "CharacterShadow";
inline constexpr std::string_view kShadowCameraObject = "CharacterShadowCamera";
inline constexpr std::string_view kReceiversRootObject = "StageShadowReceivers";
inline constexpr std::string_view kLightingSettingsObject = "CharacterLighting";
inline constexpr std::string_view kModelHiddenChild = "ShadowProxy";
inline constexpr std::string_view kAttachmentObject = "Attachment";
inline constexpr std::string_view kThrottledCameraObject = "ThrottledRenderCamera";
inline constexpr std::string_view kCaptureHiddenA = "CaptureHiddenA";
inline constexpr std::string_view kCaptureHiddenB = "CaptureHiddenB";

// Lighting receivers and the fixed model light.
inline constexpr std::string_view kLightDirectionProperty = "_LightDir";
inline constexpr std::string_view kLightColorProperty = "_LightColor";
inline constexpr std::string_view kLightParamAProperty = "_LightParamA";
inline constexpr std::string_view kLightParamBProperty = "_LightParamB";
inline constexpr std::string_view kLightTextureProperty = "_LightTex";
inline constexpr std::string_view kTintProperty = "_Tint";
inline constexpr std::string_view kFixedParamAProperty = "_FixedParamA";
inline constexpr std::string_view kFixedParamBProperty = "_FixedParamB";
// Parameter B below this reaches the shader as this.
inline constexpr float kMinLightParamB = 0.0625f;

// Shadow map.
inline constexpr std::string_view kShadowReceiverKeyword = "SHADOW_RECEIVER";
inline constexpr std::string_view kShadowReplacementTag = "ShadowCaster";
inline constexpr std::string_view kGlobalShadowMatrix = "_CharacterShadowMatrix";
inline constexpr std::string_view kShadowTextureProperty = "_ShadowTex";
inline constexpr std::string_view kShadowMatrixProperty = "_ShadowMatrix";
inline constexpr std::string_view kShadowStrengthProperty = "_ShadowStrength";

// Off-screen target and its receivers.
inline constexpr std::string_view kSceneTextureProperty = "_SceneTex";
inline constexpr std::string_view kSceneTexelSizeProperty = "_SceneTexelSize";
inline constexpr std::string_view kSceneReceiverShader = "Battle/SceneTextureReceiver";
inline constexpr std::string_view kSceneReceiverLayer = "SceneTexture";

// Lightmaps, the throttled camera and captures.
inline constexpr std::string_view kLightmapTextureProperty = "_LightmapTex";
inline constexpr std::string_view kLightmapScaleOffsetProperty = "_LightmapST";
inline constexpr std::string_view kThrottledTextureProperty = "_ThrottledSceneTex";
inline constexpr std::string_view kCaptureKeyword = "SCREEN_CAPTURE";
inline constexpr std::string_view kCaptureCoroutine = "CaptureRoutine";
inline constexpr std::string_view kCaptureSuffix = ".png";

// Lighting presets: the prefix put before a preset's tag when matching.
inline constexpr std::string_view kPresetTagPrefix = "stage_";

}  // namespace BattleRenderNames

namespace BattleRenderNames {

// The engine events that force or release a fighter model's level of detail, in this order: events
// 1, 2 and 4 ask for full detail, 3 and 5 for automatic selection.
inline constexpr std::string_view kLodEvents[5] = {"evt_model_detail_closeup", "evt_model_detail_special",
                                                   "evt_model_detail_release", "evt_model_detail_cutin",
                                                   "evt_model_detail_reset"};
inline constexpr bool kLodEventAsksFullDetail[5] = {true, true, false, true, false};

}  // namespace BattleRenderNames
