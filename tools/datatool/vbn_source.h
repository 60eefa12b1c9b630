#pragma once
// The readable source of "VBN " bone data (see vbn_writer.h):
// { "format": "vbn", "bigEndian": false,
//   "bones": [ { "name": "hips", "parent": "root", "id": 1, "group": 0, "kind": 0,
//                "translation": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1] },
//              { "name": "col_chest", "parent": "chest", "group": 3, "kind": 4, "subkind": 3,
//                "words": [7 words] } ],
//   "faults": { "magic": 1, "version": 65537, "boneCount": 9, "groupCounts": [1, 0, 0, 0],
//               "truncateTo": 40 } }
// Parents are named (null or absent for a root); rotations are in degrees. Defaults: id = the bone's
// index, group = the previous bone's, kind 0, translation 0, rotation 0, scale 1. Bone faults beside
// the values: "parentIndex" (a raw parent word) and "unterminatedName": true.
#include <nlohmann/json.hpp>

#include "tools/datatool/vbn_writer.h"

namespace datatool {

// Throws std::invalid_argument with the reason for a source it cannot read.
VbnSource boneDataFromJson(const nlohmann::json& source);

}  // namespace datatool
