#pragma once
// The boot layer's behaviour-tree tasks: their log texts and the battle event they count.
namespace BootTaskNames {

inline constexpr const char* kNoMatch = "battle task: the match has no first player entry";
// The battle event hub's key under which the battle raises its tutorial events (value: the event id).
inline constexpr const char* kBattleEvent = "evt_tutorial_event";

}  // namespace BootTaskNames
