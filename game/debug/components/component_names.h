#pragma once
// The fixed texts of the small debug components.

namespace component_names {

inline constexpr const char* kDuplicateKey = "KeyedEntryAsset: the key \"{0}\" is there twice";
inline constexpr const char* kNoTimedEffect = "ParentTimedEffectTrigger: no timed effect above this object";
inline constexpr const char* kFadeToggleSeenKey = "FadeToggleView.Seen";
inline constexpr const char* kEmptyCategory = "CategoryTextTable: category {0} has no texts";

}  // namespace component_names
