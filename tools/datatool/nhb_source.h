#pragma once
// The readable source of "NHB " helper-bone data (see nhb_writer.h):
// { "format": "nhb", "bigEndian": false,
//   "nodes": [ { "calculator": "interpolate", "mode": 0, "weights": [0.5, 0.5, 0.5],
//                "inputs": [ { "bone": 7 }, { "bone": 8 }, { "bone": 7 } ],
//                "outputs": [ [ { "bone": 31 } ], [] ] },
//              { "calculator": "aim", "aimMode": 0, "upMode": 1, "aim": [1, 0, 0], "up": [0, 1, 0],
//                "inputs": [...], "outputs": [ [ { "register": 0 } ] ] },
//              { "calculator": "offset", "euler": [0, 0, 30], "inputs": [ { "register": 0 } ],
//                "outputs": [ [ { "bone": 35 } ] ] },
//              { "calculator": 9, "parameters": [1, 2] } ],
//   "faults": { "magic": 1, "sectionSize": 8, "firstRecordSize": 4, "firstParameterOffset": 4000,
//               "idTableSize": 9, "noEndRecord": true, "truncateTo": 40 } }
// A descriptor is { "bone": id } (the id table lists the bone ids in order of first use),
// { "register": n }, { "raw": word } or null (nothing). The offset's rotation is "quaternion"
// (x, y, z, w) or "euler" (degrees about X, then Y, then Z). A numbered calculator takes raw
// "parameters" words.
#include <nlohmann/json.hpp>

#include "tools/datatool/nhb_writer.h"

namespace datatool {

// Throws std::invalid_argument with the reason for a source it cannot read.
NhbSource helperBoneDataFromJson(const nlohmann::json& source);

}  // namespace datatool
