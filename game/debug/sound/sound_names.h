#pragma once
// The fixed texts of the small sound players.
#include <array>

namespace sound_names {

inline constexpr const char* kCueListSheet = "DebugCueList";
inline constexpr std::array<const char*, 9> kCueListCues = {"se_cue_0", "se_cue_1", "se_cue_2", "se_cue_3", "se_cue_4",
                                                            "se_cue_5", "se_cue_6", "se_cue_7", "se_cue_8"};

}  // namespace sound_names
