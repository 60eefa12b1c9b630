#pragma once
// Writer of "YRD" hit-reaction data: a record container of 48-byte records, each a direction type
// (byte 1) and five string offsets: the reaction's name (8) and its motions for direction indexes 0
// to 3 (16, 24, 32, 40). The container's version word is not read by the engine.
//
// Source form (JSON), as recordtool takes it with "format": "yrd":
//   { "format": "yrd", "version": 0,
//     "reactions": [ { "name": "hit_high", "directionType": "fourWays",
//                      "motions": ["dmg_f", "dmg_b", "dmg_l", null],
//                      "faults": { "nameOffset": 900, "motionOffsets": [null, -7] } } ],
//     "faults": { "tableOffset": 1000, "recordCount": 9, "dataOffset": 4, "truncateTo": 50 } }
// "directionType" is a number from 0 to 255 or one of the names "fourWays" (0), "frontBack" (1),
// "sides" (2), "frontBackAlt" (3), "fixed" (4), "fixedTurned" (5); it defaults to 0. "name" and each
// motion are a text or null (no string); a missing name or motion is no string. "faults" (damage
// stored instead of the true offsets or header words) only serve tests of readers.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/datatool/record_container_writer.h"

namespace datatool {

inline constexpr uint32_t kYarareRecordSize = 48;
inline constexpr uint32_t kYarareDirectionTypeField = 1;
inline constexpr uint32_t kYarareNameField = 8;
inline constexpr uint32_t kYarareMotionField = 16;
inline constexpr uint32_t kYarareMotionCount = 4;

struct YarareReaction {
    std::optional<std::string> name;  // none: the record has no name (-1)
    uint8_t directionType = 0;
    std::array<std::optional<std::string>, kYarareMotionCount> motions{};
    // Damage: stored instead of the true offset of the name or of a motion.
    std::optional<int64_t> rawNameOffset;
    std::array<std::optional<int64_t>, kYarareMotionCount> rawMotionOffsets{};
};

struct YarareSource {
    uint32_t version = 0;
    std::vector<YarareReaction> reactions;
    RecordContainerFaults faults;
};

// The record layout of the file, for writers of damaged files beyond what the faults cover.
RecordLayoutSpec yarareLayout();

// Throws std::invalid_argument for a text the file cannot hold (one with a zero byte).
std::vector<uint8_t> writeYarareData(const YarareSource& source);
// Throws std::invalid_argument with the reason for a source it cannot read.
YarareSource yarareDataFromJson(const nlohmann::json& source);

}  // namespace datatool
