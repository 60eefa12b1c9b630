#pragma once
// Writers of the presentation data files: swing bones to ignore ("SBI"), customize-item connect
// records ("CID"), the camera parameter block ("CPRM") and event sequences ("ESQ"). Each takes a
// plain description, or the JSON source that recordtool reads (shapes below, next to each reader).
#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace datatool {

// --- "SBI": header of eight words, 24-byte records, a word area and a name area.
inline constexpr uint32_t kSwingBoneIgnoreMagic = 0x5342496Eu;

struct SwingBoneIgnoreEntry {
    std::optional<std::string> name;  // none: the record has no name (-1)
    std::vector<int32_t> words;
    std::optional<int64_t> rawWordOffset;  // damage: stored instead of the true offset
    std::optional<int64_t> rawNameOffset;
};

struct SwingBoneIgnoreSource {
    bool reversed = false;  // written in the other byte order (big-endian)
    std::vector<SwingBoneIgnoreEntry> records;
    std::optional<uint32_t> magic;        // damage: another byte-order word
    std::optional<uint32_t> recordCount;  // damage: another count
    std::optional<size_t> truncateTo;
};

std::vector<uint8_t> writeSwingBoneIgnore(const SwingBoneIgnoreSource& source);
// { "reversed": false, "records": [ { "name": "a00_idle", "words": [3, 4] }, { "name": null, "words": [] } ],
//   "faults": { "magic": 1, "recordCount": 5, "truncateTo": 40 } }
// with the record faults "wordOffset" and "nameOffset" beside "name" and "words".
SwingBoneIgnoreSource swingBoneIgnoreFromJson(const nlohmann::json& source);

// --- "CID": a header whose word at 4 is the table offset and whose 16-bit value at 24 is the count,
// then 84-byte records.
inline constexpr size_t kCustomizeItemRecordSize = 84;
inline constexpr size_t kCustomizeItemModelNameSize = 30;

struct CustomizeItemConnectEntry {
    uint32_t itemId = 0;
    std::string modelName;  // at most 29 characters
    std::array<uint8_t, 8> connectA{};
    std::array<uint8_t, 2> connectB{};
    std::array<uint32_t, 10> values{};
    std::optional<std::vector<uint8_t>> raw;  // damage: the record's 84 bytes as given
};

struct CustomizeItemConnectSource {
    std::vector<CustomizeItemConnectEntry> records;
    std::optional<uint32_t> tableOffset;  // damage
    std::optional<uint16_t> recordCount;  // damage
    std::optional<size_t> truncateTo;
};

std::vector<uint8_t> writeCustomizeItemConnect(const CustomizeItemConnectSource& source);
// { "records": [ { "id": 3, "model": "hat_003", "connectA": [8 bytes], "connectB": [2 bytes],
//                  "values": [up to 10 words] }, { "hex": "84 bytes as hex" } ],
//   "faults": { "tableOffset": 900, "recordCount": 7, "truncateTo": 60 } }
CustomizeItemConnectSource customizeItemConnectFromJson(const nlohmann::json& source);

// --- "CPRM": one camera parameter block.
inline constexpr uint32_t kCameraParamMagic = 0x7FFF0018u;
inline constexpr size_t kCameraParamBlockSize = 2640;

struct CameraParamSource {
    uint32_t magic = kCameraParamMagic;
    size_t size = kCameraParamBlockSize;
    std::vector<std::pair<uint32_t, float>> floats;    // (offset, value)
    std::vector<std::pair<uint32_t, uint32_t>> words;  // (offset, value)
};

// The overrides go over the block's defaults (those the battle camera starts from; the reserved
// bytes 0x16C-0x177 are zero). Throws std::invalid_argument for a value that does not fit the block.
std::vector<uint8_t> writeCameraParam(const CameraParamSource& source);
// { "magic": 2147418136, "size": 2640, "floats": { "16": 1.5 }, "words": { "8": 3 } }
CameraParamSource cameraParamFromJson(const nlohmann::json& source);

// --- "ESQ": event sequences; the offset table's length depends on the version.
inline constexpr size_t kEventSequenceNameSize = 64;
inline constexpr size_t kEventSequenceEventSize = 80;

struct EventSequenceEvent {
    int32_t frame = 0;
    std::string name;
    int32_t type = 0;
    uint32_t param0 = 0;  // a 32-bit word: s32 or f32 bits, as the type reads it
    uint32_t param1 = 0;
};

struct EventSequence {
    std::string name;
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::vector<EventSequenceEvent> events;
};

struct EventSequenceSource {
    int32_t version = 108;  // 106, 107 or 108
    std::vector<EventSequence> sequences;
};

// Slots of the offset table for a version; 0 for a version the format does not have.
size_t eventSequenceSlots(int32_t version);
// Throws std::invalid_argument for an unknown version, too many sequences or a name too long.
std::vector<uint8_t> writeEventSequences(const EventSequenceSource& source);
// { "version": 108, "sequences": [ { "name": "a00_atk", "valueA": 0, "valueB": 0,
//     "events": [ { "frame": 12, "name": "evt_se", "type": 7, "params": [0.5, 1.0] } ] } ] }
// Parameters are floats for type 7 and integers otherwise.
EventSequenceSource eventSequencesFromJson(const nlohmann::json& source);

}  // namespace datatool
