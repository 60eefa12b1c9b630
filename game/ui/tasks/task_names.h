#pragma once
// The screens' behaviour-tree tasks: their log texts.
namespace TaskNames {

inline constexpr const char* kNotABlackboard =
    "SaveBlackboardTask: the blackboard is not one that saves; skipped";
inline constexpr const char* kNoKeyValueService = "SaveBlackboardTask: no key-value service is registered";

inline constexpr const char* kTaskStopped = "task stopped on agent {0}";
inline constexpr const char* kPopupMissing = "PopupTask: popup {0} could not be opened";

// Popups open by this prefix and the task's suffix.
inline constexpr const char* kPopupPrefix = "Popup";
// A music cue of this text stops the music when the popup task stops, instead of playing anything.
inline constexpr const char* kStopMusicCue = "<stop>";
inline constexpr const char* kPopupCloseCue = "SE_Close";
inline constexpr float kPopupFadeSeconds = 0.75f;
inline constexpr int kPopupFadeEase = 2;

}  // namespace TaskNames
