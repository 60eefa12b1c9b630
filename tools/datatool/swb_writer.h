#pragma once
// Writer of "SWB " swing-bone data: a 12-byte header (magic, version, record count) and one 108-byte
// record per swing bone. Header-only, like vbn_writer.h; the JSON source is read in swb_source.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "record_bytes.h"

namespace datatool {

inline constexpr uint32_t kSwingBoneMagic = 0x53574220u;  // "SWB "
inline constexpr uint32_t kSwingBoneVersion = 0x00010002u;
// An id that names no bone: an empty shape or link slot.
inline constexpr uint32_t kSwingNoId = 0xFFFFFFFFu;

struct SwbRecord {
    uint32_t boneId = 0;
    float force = 0.0f;  // per mille of the gravity step
    std::array<uint32_t, 2> forceKinds{4, 4};
    std::array<float, 2> forceScales{0.0f, 0.0f};  // percent
    uint32_t windSwitch = 1;                       // 1: no wind
    float windScale = 100.0f;                      // percent
    float retention = 100.0f;                      // percent
    std::array<float, 2> pitch{-90.0f, 90.0f};     // degrees
    std::array<float, 2> yaw{-180.0f, 180.0f};     // degrees
    std::array<uint32_t, 4> shapeIds{kSwingNoId, kSwingNoId, kSwingNoId, kSwingNoId};
    std::array<uint32_t, 4> linkIds{kSwingNoId, kSwingNoId, kSwingNoId, kSwingNoId};
    std::array<float, 4> stretch{100.0f, 100.0f, 100.0f, 100.0f};  // percent
    float length = 0.1f;
    float radius = 0.0f;
};

struct SwbSource {
    bool bigEndian = false;
    std::vector<SwbRecord> records;
    // Damage: other header words, or the bytes cut short.
    std::optional<uint32_t> magic;
    std::optional<uint32_t> version;
    std::optional<uint32_t> recordCount;
    std::optional<size_t> truncateTo;
};

inline std::vector<uint8_t> writeSwingBoneData(const SwbSource& source) {
    RecordBytes out(source.bigEndian);
    out.put32(0, source.magic.value_or(kSwingBoneMagic));
    out.put32(4, source.version.value_or(kSwingBoneVersion));
    out.put32(8, source.recordCount.value_or(static_cast<uint32_t>(source.records.size())));
    for (size_t i = 0; i < source.records.size(); ++i) {
        const SwbRecord& r = source.records[i];
        const size_t at = 12 + 108 * i;
        out.put32(at, r.boneId);
        out.putF32(at + 4, r.force);
        out.put32(at + 8, r.forceKinds[0]);
        out.put32(at + 12, r.forceKinds[1]);
        out.putF32(at + 16, r.forceScales[0]);
        out.putF32(at + 20, r.forceScales[1]);
        out.put32(at + 24, r.windSwitch);
        out.putF32(at + 28, r.windScale);
        out.putF32(at + 32, r.retention);
        out.putF32(at + 36, r.pitch[0]);
        out.putF32(at + 40, r.pitch[1]);
        out.putF32(at + 44, r.yaw[0]);
        out.putF32(at + 48, r.yaw[1]);
        for (size_t s = 0; s < 4; ++s) {
            out.put32(at + 52 + 4 * s, r.shapeIds[s]);
            out.put32(at + 68 + 4 * s, r.linkIds[s]);
            out.putF32(at + 84 + 4 * s, r.stretch[s]);
        }
        out.putF32(at + 100, r.length);
        out.putF32(at + 104, r.radius);
    }
    std::vector<uint8_t> bytes = out.take();
    if (source.truncateTo && *source.truncateTo < bytes.size()) bytes.resize(*source.truncateTo);
    return bytes;
}

}  // namespace datatool
