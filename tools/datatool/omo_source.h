#pragma once
// The readable source of "OMO " animation blocks (see omo_writer.h):
// { "format": "omo", "bigEndian": false, "frameCount": 30, "scaleMode": 0,
//   "tracks": [ { "bone": 1, "name": "hips",
//                 "translation": { "encoding": 2, "keys": [ { "frame": 0, "value": [0, 0.98, 0] },
//                                                           { "frame": 29, "value": [0, 0.95, 0] } ] },
//                 "rotation": { "encoding": 4, "keys": [ { "frame": 0, "euler": [0, 0, 10] } ] },
//                 "scale": { "encoding": 7, "value": [1, 1, 1] },
//                 "extra": { "encoding": 0, "values": [[0.8, 0.8, 0, 1], ...] } } ],
//   "faults": { "magic": 1, "majorVersion": 2, "minorVersion": 0, "trackCount": 9, "frameCount": 3,
//               "frameStride": 7, "trackTableOffset": 4, "constantPoolOffset": 9, "keyDataOffset": 10,
//               "truncateTo": 40 } }
// A component gives its values in one of four ways: "value" (every frame the same), "values" (one
// per frame), "keys" (key frames in rising order, linear between them and held before the first and
// after the last; rotations spherically), or for a rotation "euler" in place of "value". Values are
// three numbers (w = 1) or four; a rotation's "value" is a quaternion (x, y, z, w) and its "euler" are
// degrees about X, then Y, then Z (fixed axes). An encoding above 7 takes no values. "bone" is the
// bone id (default: the track's index); "name" only documents it. Track faults beside the
// components: "faults": { "descriptor", "constantOffset", "keyOffset" }.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/datatool/omo_writer.h"

namespace datatool {

// Throws std::invalid_argument with the reason for a source it cannot read.
OmoSource omoFromJson(const nlohmann::json& source);
// Also throws std::runtime_error for a file that cannot be read.
OmoSource omoFromFile(const std::filesystem::path& path);

// The rotation of Euler angles in degrees about X, then Y, then Z (fixed axes), as (x, y, z, w).
OmoValue omoEulerDegreesToQuaternion(double x, double y, double z);

}  // namespace datatool
