#pragma once

// Fixed texts of the versus cover: its view name, the hub event it raises and the master-data key of
// its closing fade.

namespace VersusNames {

// The versus cover's view, as the view stack knows it.
inline constexpr const char* kViewName = "VersusView";
// The backdrop hub event (one int: the menu backdrop to show, -1 hides all).
inline constexpr const char* kBackdropEvent = "Menu.Backdrop";
inline constexpr int kVersusBackdrop = 3;
inline constexpr int kNoBackdrop = -1;
// Game parameter: seconds of the closing fade.
inline constexpr const char* kCloseFadeParameter = "VersusCloseFadeTime";

}  // namespace VersusNames
