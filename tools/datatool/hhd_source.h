#pragma once
// The readable source of "HHD" body hit data (see hhd_writer.h):
// { "format": "hhd", "bigEndian": false,
//   "groups": [ { "id": 3, "type": "body",
//                 "shapes": [ { "shape": "sphere", "offset": [0, 0.1, 0], "radius": 0.05, "bone": 7 },
//                             { "shape": "pillar", "offset": [0, 0, 0], "radii": [5, 4], "angle": 90 },
//                             { "code": 9 } ],
//                 "faults": { "shapeCount": 4 } } ],
//   "faults": { "groupCount": 2, "trailingWords": [0], "truncateTo": 40 } }
// Group types are 0 to 3 or their names "attackPart", "body", "push", "stageContact" (any other
// number is written as it stands). Shapes and their values: "sphere" (radius), "cylinder" and
// "capsule" (radius, height), "softCylinder" (radius, height, secondRadius, softValue = 1), "aabb" and
// "obb" (size: three numbers), "plane" (normal: three numbers), "pillar" (radii: x and z; angle in
// degrees, about the vertical). "offset" defaults to 0 and "bone" to 0; the pillar takes no bone. A
// "code" instead of a "shape" writes a shape code that names no shape, as its code word alone.
#include <nlohmann/json.hpp>

#include "tools/datatool/hhd_writer.h"

namespace datatool {

// Throws std::invalid_argument with the reason for a source it cannot read.
HhdSource humanHitDataFromJson(const nlohmann::json& source);

}  // namespace datatool
