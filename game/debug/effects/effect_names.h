#pragma once
// The fixed texts of the effect components.
#include "platform/render/projector.h"

namespace effect_names {

inline constexpr const char* kFirstTexture = "_MainTex";
inline constexpr const char* kSecondTexture = "_SubTex";
inline constexpr const char* kThirdTexture = "_ThirdTex";
inline constexpr const char* kFourthTexture = "_FourthTex";
// The scroll position handed to the shader, and the tint faded in and out.
inline constexpr const char* kScrollValue = "_Scroll";
inline constexpr const char* kTintColor = "_TintColor";
// A projector's material copy is named after its source plus the suffix (platform::Projector).
inline constexpr const char* kInstanceSuffix = platform::Projector::kInstanceSuffix;
// The UI graphic scroller's private material copy.
inline constexpr const char* kGraphicCopySuffix = " (Scrolled)";
inline constexpr const char* kNoMeshFilter = "WaveMeshDeformer: there is no mesh filter on this object";
inline constexpr const char* kNoMaterialAtIndex = "MaterialOffsetLooper: the renderer has no material {0}";

}  // namespace effect_names

// The effect viewer's GUI captions and label texts.
namespace effect_viewer_names {

inline constexpr const char* kPrevious = "Previous";
inline constexpr const char* kNext = "Next";
inline constexpr const char* kNamePrefix = "Effect: ";
inline constexpr const char* kNameSuffix = "";
inline constexpr const char* kLights = "Lights";
inline constexpr const char* kMaterials = "Materials";
inline constexpr const char* kSpeedPrefix = "Speed ";
inline constexpr const char* kSpeedSuffix = "x";
inline constexpr const char* kSpeedSlider = "Effect speed";
inline constexpr const char* kFollow = "Follow";
inline constexpr int kFontSize = 14;

}  // namespace effect_viewer_names
