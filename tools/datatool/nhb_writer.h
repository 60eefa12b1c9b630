#pragma once
// Writer of "NHB " helper-bone data: a 32-byte header (magic, n with the node section at n + 4, six
// zero words), the node section (u32 section size, u32 0, node records, an end record of size 0) and
// the id table (u32 table size, u32 0, the bone ids, eight zero bytes). A node record: u32 record
// size, u32 0, the body, eight zero bytes. Body: u32 offset to the parameter block (16), u32 0, u32
// calculator id, u32 0; parameter block: u32 offset to the input block, u32 0, the parameter words;
// input block: u32 offset to the output block (40), u32 0, eight descriptors; output block: u32 8,
// u32 0, u32 targets of output 0, u32 targets of output 1, the target descriptors. Header-only, like
// vbn_writer.h; the JSON source is read in nhb_source.h.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "record_bytes.h"

namespace datatool {

inline constexpr uint32_t kHelperBoneMagic = 0x4E484220u;  // "NHB "
inline constexpr uint32_t kHelperAim = 1;
inline constexpr uint32_t kHelperInterpolate = 2;
inline constexpr uint32_t kHelperOffset = 3;

// Descriptors: a bone by its position in the id table, or a register.
inline constexpr uint32_t nhbBone(uint32_t position) {
    return 1u << 16 | position;
}
inline constexpr uint32_t nhbRegister(uint32_t index) {
    return 2u << 16 | index;
}

struct NhbNode {
    uint32_t calculator = kHelperOffset;
    std::vector<uint32_t> parameters;  // words; floats by their bits
    std::array<uint32_t, 8> inputs{};
    std::vector<uint32_t> targets0;
    std::vector<uint32_t> targets1;
};

// Parameter blocks of the three calculators.
inline std::vector<uint32_t> nhbAimParameters(uint32_t aimMode, uint32_t upMode, std::array<float, 4> aim,
                                              std::array<float, 4> up) {
    std::vector<uint32_t> words{aimMode, upMode, 0, 0};
    for (float v : aim) words.push_back(std::bit_cast<uint32_t>(v));
    for (float v : up) words.push_back(std::bit_cast<uint32_t>(v));
    return words;
}
inline std::vector<uint32_t> nhbInterpolateParameters(uint32_t mode, std::array<float, 3> weights) {
    std::vector<uint32_t> words{mode, 0, 0, 0};
    for (float v : weights) words.push_back(std::bit_cast<uint32_t>(v));
    return words;
}
inline std::vector<uint32_t> nhbOffsetParameters(std::array<float, 4> quaternion) {
    std::vector<uint32_t> words;
    for (float v : quaternion) words.push_back(std::bit_cast<uint32_t>(v));
    return words;
}

struct NhbSource {
    bool bigEndian = false;
    std::vector<uint32_t> ids;  // the id table
    std::vector<NhbNode> nodes;
    // Damage: other header words, a first record or node pointing elsewhere, no end record, sizes
    // that lie, or the bytes cut short.
    std::optional<uint32_t> magic;
    std::optional<uint32_t> sectionSize;
    std::optional<uint32_t> firstRecordSize;
    std::optional<uint32_t> firstParameterOffset;
    std::optional<uint32_t> idTableSize;
    bool noEndRecord = false;
    std::optional<size_t> truncateTo;
};

inline std::vector<uint8_t> writeHelperBoneData(const NhbSource& source) {
    constexpr size_t kSection = 0x20;
    RecordBytes out(source.bigEndian);
    out.put32(0, source.magic.value_or(kHelperBoneMagic));
    out.put32(4, kSection - 4);
    for (size_t w = 2; w < 8; ++w) out.put32(4 * w, 0);

    size_t at = kSection + 8;
    for (size_t n = 0; n < source.nodes.size(); ++n) {
        const NhbNode& node = source.nodes[n];
        const size_t p = at + 8;
        const size_t q = p + 16;
        const size_t r = q + 8 + 4 * node.parameters.size();
        const size_t s = r + 40;
        const size_t targets = s + 16;
        const size_t end = targets + 4 * (node.targets0.size() + node.targets1.size()) + 8;
        const uint32_t size = static_cast<uint32_t>(end - at);
        out.put32(at, n == 0 ? source.firstRecordSize.value_or(size) : size);
        out.put32(at + 4, 0);
        out.put32(p, n == 0 ? source.firstParameterOffset.value_or(16) : 16);
        out.put32(p + 4, 0);
        out.put32(p + 8, node.calculator);
        out.put32(p + 12, 0);
        out.put32(q, static_cast<uint32_t>(r - q));
        out.put32(q + 4, 0);
        for (size_t i = 0; i < node.parameters.size(); ++i) out.put32(q + 8 + 4 * i, node.parameters[i]);
        out.put32(r, 40);
        out.put32(r + 4, 0);
        for (size_t i = 0; i < node.inputs.size(); ++i) out.put32(r + 8 + 4 * i, node.inputs[i]);
        out.put32(s, 8);
        out.put32(s + 4, 0);
        out.put32(s + 8, static_cast<uint32_t>(node.targets0.size()));
        out.put32(s + 12, static_cast<uint32_t>(node.targets1.size()));
        size_t t = targets;
        for (uint32_t d : node.targets0) out.put32(t, d), t += 4;
        for (uint32_t d : node.targets1) out.put32(t, d), t += 4;
        out.put64(t, 0);
        at = end;
    }
    if (!source.noEndRecord) {
        out.put32(at, 0);
        out.put32(at + 4, 0);
        at += 8;
    }
    const size_t table = at;
    out.put32(kSection, source.sectionSize.value_or(static_cast<uint32_t>(table - kSection)));
    out.put32(kSection + 4, 0);
    out.put32(table, source.idTableSize.value_or(static_cast<uint32_t>(16 + 4 * source.ids.size())));
    out.put32(table + 4, 0);
    for (size_t i = 0; i < source.ids.size(); ++i) out.put32(table + 8 + 4 * i, source.ids[i]);
    out.put64(table + 8 + 4 * source.ids.size(), 0);
    std::vector<uint8_t> bytes = out.take();
    if (source.truncateTo && *source.truncateTo < bytes.size()) bytes.resize(*source.truncateTo);
    return bytes;
}

}  // namespace datatool
