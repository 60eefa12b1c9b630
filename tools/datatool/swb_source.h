#pragma once
// The readable source of "SWB " swing-bone data (see swb_writer.h):
// { "format": "swb", "bigEndian": false,
//   "records": [ { "bone": 40, "force": 100, "forceKinds": [1, 4], "forceScales": [100, 0],
//                  "windSwitch": 1, "windScale": 100, "retention": 90, "pitch": [-80, 80],
//                  "yaw": [-180, 180], "shapes": [36, 37], "links": [41], "stretch": [110],
//                  "length": 0.09, "radius": 0.02 } ],
//   "faults": { "magic": 1, "version": 65537, "recordCount": 9, "truncateTo": 40 } }
// Ids are bone ids; missing shape and link slots are empty. Percent and degrees as in the data.
#include <nlohmann/json.hpp>

#include "tools/datatool/swb_writer.h"

namespace datatool {

// Throws std::invalid_argument with the reason for a source it cannot read.
SwbSource swingBoneDataFromJson(const nlohmann::json& source);

}  // namespace datatool
