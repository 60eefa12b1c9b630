#pragma once
// The fixed texts of the effect components.

namespace effect_names {

inline constexpr const char* kFirstTexture = "_MainTex";
inline constexpr const char* kSecondTexture = "_SubTex";

}  // namespace effect_names
