#pragma once
// The fixed texts of the small debug components.

namespace component_names {

inline constexpr const char* kDuplicateKey = "KeyedEntryAsset: the key \"{0}\" is there twice";
inline constexpr const char* kNoTimedEffect = "ParentTimedEffectTrigger: no timed effect above this object";
inline constexpr const char* kEmptyCategory = "CategoryTextTable: category {0} has no texts";
// The snapping page view that hides the scene object left of its first page, that object, and its logs.
inline constexpr const char* kSnapPageViewName = "StagePageScroll";
inline constexpr const char* kSnapHiddenObject = "StageBackdrop";
inline constexpr const char* kSnapPageLog = "SnapPageScrollRect: page {0}";
inline constexpr const char* kSnapHideLog =
    "SnapPageScrollRect: page {0} is left of the first, hiding the backdrop";
// The state-machine test: its context's name and number, and the two buttons' captions.
inline constexpr const char* kStateMachineContextName = "StateMachineDriver";
inline constexpr int kStateMachineContextNumber = 234;
inline constexpr const char* kLogStateButton = "Log state";
inline constexpr const char* kIdleStateButton = "Idle state";
// The prefab the spawner places for the application root, and the trivial logger's line.
inline constexpr const char* kSpawnedPrefabPath = "Debug/SpawnedPrefab";
inline constexpr const char* kNoSpawnedPrefab = "PrefabSpawner: the prefab Debug/SpawnedPrefab is missing";
inline constexpr const char* kLogOnEventText = "LogOnEventComponent: event";

}  // namespace component_names
