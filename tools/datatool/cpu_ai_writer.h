#pragma once
// The CPU AI tables file: the three CPU tables and the parameter block that a host hands to the
// engine's four CPU table entry points, in one file. Header-only writer and checked reader, so any
// test, host or fuzz target can build and read a file without linking the data builder; the JSON
// source is read in cpu_ai_writer.cpp.
//
// Layout, all words little-endian:
//   0   "CPAI"
//   4   u32 version (1)
//   8   u32 number of command records
//   12  u32 number of action records
//   16  u32 number of management records
//   20  u32 reserved, 0
//   24  parameter block (16 bytes): f32 distance, s32 minReactionDelay, s32 maxReactionDelay,
//       s32 roomReactionPercent
//   40  command records (12 bytes each), then action records (36), then management records (84);
//       the file ends with the last record.
// Command record: s32 id, u32 keys, s32 skillKind (-1 plain). Action record: s32 id, actionSetId,
// category, characterId, actionId, guardCancel, commandId, frames, weight. Management record: s32 id,
// managementGroupId, hpPercent, categoryWeight[6], actionSetId, reserved, reactionPercent[10].
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "record_bytes.h"

namespace datatool {

inline constexpr char kCpuAiMagic[4] = {'C', 'P', 'A', 'I'};
inline constexpr uint32_t kCpuAiVersion = 1;
inline constexpr size_t kCpuAiHeaderSize = 24;
inline constexpr size_t kCpuAiParameterSize = 16;
inline constexpr size_t kCpuAiCommandSize = 12;
inline constexpr size_t kCpuAiActionSize = 36;
inline constexpr size_t kCpuAiManagementSize = 84;

struct CpuAiCommandRecord {
    int32_t id = 0;
    uint32_t keys = 0;
    int32_t skillKind = -1;
};

struct CpuAiActionRecord {
    int32_t id = 0;
    int32_t actionSetId = -1;
    int32_t category = 1;
    int32_t characterId = -1;
    int32_t actionId = 0;
    int32_t guardCancel = 0;
    int32_t commandId = 0;
    int32_t frames = -1;
    int32_t weight = 0;
};

struct CpuAiManagementRecord {
    int32_t id = 0;
    int32_t managementGroupId = 0;
    int32_t hpPercent = 100;
    std::array<int32_t, 6> categoryWeight{};
    int32_t actionSetId = 0;
    int32_t reserved = 0;
    std::array<int32_t, 10> reactionPercent{};
};

struct CpuAiParameterBlock {
    float distance = 0.0f;
    int32_t minReactionDelay = 0;
    int32_t maxReactionDelay = 0;
    int32_t roomReactionPercent = 0;
};

struct CpuAiTables {
    CpuAiParameterBlock parameters;
    std::vector<CpuAiCommandRecord> commands;
    std::vector<CpuAiActionRecord> actions;
    std::vector<CpuAiManagementRecord> management;
};

// Writes the records in the order given.
inline std::vector<uint8_t> writeCpuAiTables(const CpuAiTables& tables) {
    RecordBytes out;
    for (size_t i = 0; i < 4; ++i) out.put8(i, static_cast<uint8_t>(kCpuAiMagic[i]));
    out.put32(4, kCpuAiVersion);
    out.put32(8, static_cast<uint32_t>(tables.commands.size()));
    out.put32(12, static_cast<uint32_t>(tables.actions.size()));
    out.put32(16, static_cast<uint32_t>(tables.management.size()));
    out.put32(20, 0);
    out.putF32(24, tables.parameters.distance);
    out.put32(28, static_cast<uint32_t>(tables.parameters.minReactionDelay));
    out.put32(32, static_cast<uint32_t>(tables.parameters.maxReactionDelay));
    out.put32(36, static_cast<uint32_t>(tables.parameters.roomReactionPercent));
    size_t at = kCpuAiHeaderSize + kCpuAiParameterSize;
    auto word = [&](int32_t value) {
        out.put32(at, static_cast<uint32_t>(value));
        at += 4;
    };
    for (const CpuAiCommandRecord& r : tables.commands) {
        word(r.id);
        word(static_cast<int32_t>(r.keys));
        word(r.skillKind);
    }
    for (const CpuAiActionRecord& r : tables.actions) {
        for (int32_t value : {r.id, r.actionSetId, r.category, r.characterId, r.actionId, r.guardCancel,
                              r.commandId, r.frames, r.weight})
            word(value);
    }
    for (const CpuAiManagementRecord& r : tables.management) {
        word(r.id);
        word(r.managementGroupId);
        word(r.hpPercent);
        for (int32_t value : r.categoryWeight) word(value);
        word(r.actionSetId);
        word(r.reserved);
        for (int32_t value : r.reactionPercent) word(value);
    }
    out.resize(at);
    return out.take();
}

// Where the tables of a read file lie within its bytes, ready for the engine's entry points.
struct CpuAiTablesView {
    const uint8_t* parameters = nullptr;
    const uint8_t* commands = nullptr;
    int commandCount = 0;
    const uint8_t* actions = nullptr;
    int actionCount = 0;
    const uint8_t* management = nullptr;
    int managementCount = 0;
};

// Checks the file and points the view into it. Answers an empty text when the file is sound, else
// the reason (the view is then left empty).
inline std::string readCpuAiTables(std::span<const uint8_t> bytes, CpuAiTablesView& view) {
    view = CpuAiTablesView{};
    if (bytes.size() < kCpuAiHeaderSize + kCpuAiParameterSize) return "the file is too short for its header";
    if (std::memcmp(bytes.data(), kCpuAiMagic, sizeof kCpuAiMagic) != 0) return "not a CPU AI tables file";
    auto u32 = [&](size_t at) {
        uint32_t value;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap32(value);
        return value;
    };
    if (u32(4) != kCpuAiVersion) return "unknown version " + std::to_string(u32(4));
    const uint64_t counts[3] = {u32(8), u32(12), u32(16)};
    for (uint64_t count : counts) {
        if (count > 0x7FFFFFFFu) return "a record count does not fit an int";
    }
    const uint64_t expected = kCpuAiHeaderSize + kCpuAiParameterSize + counts[0] * kCpuAiCommandSize +
                              counts[1] * kCpuAiActionSize + counts[2] * kCpuAiManagementSize;
    if (expected != bytes.size()) {
        return "the records need " + std::to_string(expected) + " bytes, the file has " +
               std::to_string(bytes.size());
    }
    const uint8_t* at = bytes.data() + kCpuAiHeaderSize;
    view.parameters = at;
    at += kCpuAiParameterSize;
    view.commands = at;
    view.commandCount = static_cast<int>(counts[0]);
    at += counts[0] * kCpuAiCommandSize;
    view.actions = at;
    view.actionCount = static_cast<int>(counts[1]);
    at += counts[1] * kCpuAiActionSize;
    view.management = at;
    view.managementCount = static_cast<int>(counts[2]);
    return {};
}

// Hands a read file to the engine, each entry the records it takes. The engine's entry names do not
// follow the record kinds: its "management table" entry takes the 36-byte action records and its
// "action table" entry the 84-byte management records. Pass the entries in the order of the
// engine's header: BattleCoreSetCpuAiTable, BattleCoreSetCpuAiManagementTable,
// BattleCoreSetCpuAiActionTable, BattleCoreSetCpuAiParameters.
inline void handCpuAiTablesTo(const CpuAiTablesView& view, void (*setCpuAiTable)(const void*, int),
                              void (*setCpuAiManagementTable)(const void*, int),
                              void (*setCpuAiActionTable)(const void*, int),
                              void (*setCpuAiParameters)(const void*)) {
    setCpuAiTable(view.commands, view.commandCount);
    setCpuAiManagementTable(view.actions, view.actionCount);
    setCpuAiActionTable(view.management, view.managementCount);
    setCpuAiParameters(view.parameters);
}

}  // namespace datatool

namespace datatool {

// The readable source of a tables file:
// { "format": "cpuai",
//   "parameters": { "distance": 2.5, "minReactionDelay": 4, "maxReactionDelay": 12, "roomReactionPercent": 30
//   }, "commands": [ { "id": 1, "keys": ["R4"] }, { "id": 2, "keys": "0x820" }, { "id": 3, "skillKind": 0 }
//   ], "actions": [ { "id": 1, "actionId": 10, "category": 1, "commandId": 1, "frames": 8, "weight": 5,
//                  "actionSetId": -1, "characterId": -1, "guardCancel": 0 } ],
//   "management": [ { "id": 1, "managementGroupId": 7, "hpPercent": 100,
//                     "categoryWeight": [40, 30, 30, 0, 0, 0], "actionSetId": 1,
//                     "reactionPercent": [30, 30, 50, 50, 50, 50, 50, 50, 50, 50] } ] }
// Keys are a number, a "0x" text, or a list of button names and numbers ("LT", "RT", "R8", "R2", "R4",
// "R6", "RU", "RM", "RD", "G", "GU", "GD", "S1" to "S5", "SP", "CH"). Defaults: keys 0, skillKind -1,
// actionSetId -1 (actions) or 0 (management), characterId -1, guardCancel 0, reactionPercent all 0.
// Ids are unique within a table and every action names a command of the file. Any object may carry a
// "note" text, which is not written.
// Each throws std::invalid_argument with the reason for a source it cannot read.
CpuAiTables cpuAiTablesFromText(const std::string& jsonText);
std::vector<uint8_t> buildCpuAiTablesFromSource(const std::string& path);

}  // namespace datatool
