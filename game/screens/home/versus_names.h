#pragma once

// Fixed texts of the versus cover: its view name, the hub event it raises and the master-data key of
// its closing fade.

#include "game/ui/store/store_names.h"
#include "game/ui/versus_view.h"

namespace VersusNames {

// The versus cover's view, as the view stack knows it.
inline constexpr const char* kViewName = IVersusView::kViewName;
// The menu-section hub event (one int: 3 while the cover shows, -1 once it closed), the one the home
// and results screens raise.
inline constexpr const char* kBackdropEvent = StoreNames::kMenuSectionEvent;
inline constexpr int kVersusBackdrop = 3;
inline constexpr int kNoBackdrop = -1;
// Game parameter: seconds of the closing fade.
inline constexpr const char* kCloseFadeParameter = "VersusCloseFadeTime";

}  // namespace VersusNames
