#pragma once
// Writer of "MHD" motion-head data: a 28-byte file header, a table of 96-byte header records, one
// text chunk (a Lua script, or a data table as JSON) and a string pool that every text reference of
// the records is an offset into.
//
// File header (little-endian): 0 magic "MHD\0" and 8 version (not read by the engine), 4 record
// table offset, 16 record count, 20 text offset, 24 string pool offset (the end of the text chunk).
// Record: 0 name (8 bytes, -1 = none), 8 and 40 line entries, 72 has enter handler, 73 has exit
// handler, 75 has both, 80 extra value (8 bytes, -1 = none), 88 fixed length (u16), 90 default fade
// (u16). Line entry (32 bytes): 0 motion text (8 bytes, -1 = none), 8 start, 12 end, 16 speed,
// 20 weight (floats), 24 root-motion flags (int32).
//
// Source form (JSON), as recordtool takes it with "format": "mhd":
//   { "format": "mhd",
//     "script": "main.lua",                 (a Lua file, relative to the source file, or a list
//                                            of them, joined in order into one script)
//     "scriptText": "script = {}",          (or the script inline)
//     "table": { "idle": [1, 2] },          (or a data table, written as JSON text)
//     "tableText": "{\"idle\": 1}",         (or the JSON text as it stands)
//     "headers": [ { "name": "idle", "handlers": "enter",
//                    "lines": [ { "motion": "base/idle", "start": 0, "end": -1, "speed": 1,
//                                 "weight": 1, "flags": 0 }, null ],
//                    "extra": 7, "length": 0, "blend": 6,
//                    "faults": { "nameOffset": 99999 } } ],
//     "faults": { "recordCount": 9, "recordTableOffset": 4, "textOffset": 9999,
//                 "stringPoolOffset": 3, "truncateTo": 20 } }
// "handlers" is "none" (default), "enter", "exit" or "both"; a header without "name" or with null has
// no name; a line that is null or has no "motion" has no motion. Line values default to start 0,
// end 0, speed 0, weight 1, flags 0; "extra" defaults to -1 (none), "length" and "blend" to 0.
// Exactly one of "script", "scriptText", "table" and "tableText" gives the text chunk. "faults"
// (damage stored instead of the true values) only serve tests of readers.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace datatool {

inline constexpr uint32_t kMhdFileHeaderSize = 28;
inline constexpr uint32_t kMhdRecordTableOffset = 32;
inline constexpr uint32_t kMhdRecordSize = 96;
inline constexpr uint32_t kMhdVersion = 1;

struct MhdLine {
    std::optional<std::string> motion;  // "set/motion" or "motion"; none = no motion on this line
    float start = 0.0f;
    float end = 0.0f;
    float speed = 0.0f;
    float weight = 1.0f;
    int32_t flags = 0;
    // Damage: stored instead of the true offset of the motion text.
    std::optional<int64_t> rawMotionOffset;
};

enum class MhdHandlers : uint8_t { kNone, kEnter, kExit, kBoth };

struct MhdHeader {
    std::optional<std::string> name;
    MhdLine lines[2];
    MhdHandlers handlers = MhdHandlers::kNone;
    int64_t extra = -1;
    uint16_t length = 0;
    uint16_t blend = 0;
    // Damage: stored instead of the true offset of the name.
    std::optional<int64_t> rawNameOffset;
};

struct MhdSource {
    std::vector<MhdHeader> headers;
    // The text chunk as written: Lua source, JSON text or any bytes.
    std::string text;
    // Damage: header words stored instead of the true ones, or the bytes cut short.
    std::optional<int32_t> recordCount;
    std::optional<uint32_t> recordTableOffset;
    std::optional<uint32_t> textOffset;
    std::optional<uint32_t> stringPoolOffset;
    std::optional<std::size_t> truncateTo;
};

std::vector<uint8_t> writeMotionHead(const MhdSource& source);

// Throws std::invalid_argument with the reason for a source it cannot read, std::runtime_error for a
// script file that cannot be read. baseDir resolves a relative "script".
MhdSource motionHeadFromJson(const nlohmann::json& source, const std::filesystem::path& baseDir = {});

}  // namespace datatool
