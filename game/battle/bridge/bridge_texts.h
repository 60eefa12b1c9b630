#pragma once
// Fixed texts of the bridge and the battle's debug aids, one place for all of them.
#include <array>
#include <string_view>

namespace BridgeTexts {

// The material property the debug drawing colours.
inline constexpr std::string_view kColorProperty = "_Color";

// The code texts of the resource-code table, by index. 23 and 24 have fixed roles (stage scenes,
// voice objects) and 4 is the kind with an extra lookup (resource packs); 8 and 19 have no kind
// name in the host's kind table.
inline constexpr std::array<std::string_view, 26> kResourceCodeTexts = {
    "MHD", "ATD", "ATH", "YRD", "DRP", "CPRM", "ESQ", "GPRD", "TEX", "BFTB", "CID",  "VBN",  "SBI",
    "OMO", "NHB", "SB",  "HHD", "EFL", "EFS",  "MAT", "SHD",  "LMP", "CAM",  "#STG", "#VOI", "BGM",
};

}  // namespace BridgeTexts
