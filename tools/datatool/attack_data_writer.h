#pragma once
// Writers of the attack data ("ATD", version 8, 728-byte records) and the attack-hit data ("ATH",
// version 3, 280-byte records): record containers whose layouts are given here, field by field.
//
// Source form (JSON), as recordtool takes it with "format": "atd" or "ath":
//   { "format": "atd",
//     "records": [ { "name": "a002_jab", "damage": 40, "hitsStanding": 1,
//                    "situationValue": [12, 14, 20],
//                    "pushDirection": [ { "launchSpeed": 2.5, "elevation": 0.1, "yawOffset": 0 } ],
//                    "reactionName": ["y_face", "y_guard"] } ],
//     "fileWord": 0, "version": 7,
//     "faults": { "tableOffset": 1000, "recordCount": 9, "dataOffset": 4, "truncateTo": 50 } }
// The keys of a record are the field names of the layouts below; values are stored as given
// (degrees, per-second speeds). Missing numbers write 0, missing strings -1 (no string); a string
// may also be null or { "offset": n } (stored as it is, for damaged files). "fileWord" (default 0)
// is the header's first word, which readers ignore; "version" (default: the format's) and "faults"
// only serve tests of readers.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/datatool/record_container_writer.h"

namespace datatool {

inline constexpr uint32_t kAttackDataVersion = 8;
inline constexpr uint32_t kAttackDataRecordSize = 728;
inline constexpr uint32_t kAttackHitDataVersion = 3;
inline constexpr uint32_t kAttackHitDataRecordSize = 280;

const RecordLayoutSpec& attackDataLayout();
const RecordLayoutSpec& attackHitDataLayout();

// Throw std::invalid_argument with the reason for a source they cannot write.
RecordContainerWriter attackDataFromJson(const nlohmann::json& source);
RecordContainerWriter attackHitDataFromJson(const nlohmann::json& source);

}  // namespace datatool
