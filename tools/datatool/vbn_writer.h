#pragma once
// Writer of "VBN " bone data: a 28-byte header (magic, version, bone count, bones per group), one
// 76-byte record per bone (name, kind, parent, id), then the bones' data blocks back to back (nine
// floats of bind transform; kind 4 adds a subkind and its words). Header-only, so that any test can
// build its skeletons without linking the data builder; the JSON source is read in vbn_source.h.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "record_bytes.h"

namespace datatool {

inline constexpr uint32_t kBoneDataMagic = 0x56424E20u;  // "VBN "
inline constexpr uint32_t kBoneDataVersion = 0x00010002u;
inline constexpr uint32_t kBoneDataNoParent = 0x0FFFFFFFu;
inline constexpr size_t kBoneDataGroups = 4;
inline constexpr size_t kBoneDataNameSize = 64;
inline constexpr uint32_t kBoneDataExtendedKind = 4;

struct VbnBone {
    std::string name;
    uint32_t parent = kBoneDataNoParent;  // bone index
    uint32_t id = 0;
    uint32_t group = 0;  // 0-3; bones are listed group by group
    uint32_t kind = 0;   // 0-3: bind transform only; 4: with a subkind and words; above: no data block
    std::array<float, 3> translation{0.0f, 0.0f, 0.0f};
    std::array<float, 3> rotation{0.0f, 0.0f, 0.0f};  // Euler angles in radians, X then Y then Z
    std::array<float, 3> scale{1.0f, 1.0f, 1.0f};
    uint32_t subkind = 0;           // kind 4
    std::vector<uint32_t> words;    // kind 4: the words after the subkind
    bool unterminatedName = false;  // damage: the name field is filled without a terminator
};

struct VbnSource {
    bool bigEndian = false;
    std::vector<VbnBone> bones;
    // Damage: other header words, or the bytes cut short.
    std::optional<uint32_t> magic;
    std::optional<uint32_t> version;
    std::optional<uint32_t> boneCount;
    std::optional<std::array<uint32_t, kBoneDataGroups>> groupCounts;
    std::optional<size_t> truncateTo;
};

// Words a kind-4 block carries after its subkind: two, then one (subkind 0), five (3, 4) or seven
// (1, 2, 5). None for a subkind the format does not have.
inline std::optional<size_t> vbnExtendedWords(uint32_t subkind) {
    switch (subkind) {
        case 0:
            return 3;
        case 3:
        case 4:
            return 7;
        case 1:
        case 2:
        case 5:
            return 9;
        default:
            return std::nullopt;
    }
}

// Throws std::invalid_argument for a bone the format cannot hold: a name too long, bones out of
// group order, or kind-4 words that do not match the subkind. Damage is written as given.
inline std::vector<uint8_t> writeBoneData(const VbnSource& source) {
    constexpr size_t kHeaderSize = 28;
    constexpr size_t kRecordSize = 76;
    std::array<uint32_t, kBoneDataGroups> groups{};
    for (size_t i = 0; i < source.bones.size(); ++i) {
        const VbnBone& bone = source.bones[i];
        if (bone.group >= kBoneDataGroups || (i > 0 && bone.group < source.bones[i - 1].group)) {
            throw std::invalid_argument("bone \"" + bone.name + "\" is out of group order");
        }
        ++groups[bone.group];
        if (bone.kind == kBoneDataExtendedKind) {
            const std::optional<size_t> words = vbnExtendedWords(bone.subkind);
            if (words && bone.words.size() != *words) {
                throw std::invalid_argument("bone \"" + bone.name + "\" of subkind " +
                                            std::to_string(bone.subkind) + " needs " +
                                            std::to_string(*words) + " words");
            }
        } else if (!bone.words.empty()) {
            throw std::invalid_argument("bone \"" + bone.name + "\" has words but is not of kind 4");
        }
    }
    if (source.groupCounts) groups = *source.groupCounts;

    RecordBytes out(source.bigEndian);
    out.put32(0, source.magic.value_or(kBoneDataMagic));
    out.put32(4, source.version.value_or(kBoneDataVersion));
    out.put32(8, source.boneCount.value_or(static_cast<uint32_t>(source.bones.size())));
    for (size_t g = 0; g < kBoneDataGroups; ++g) out.put32(12 + 4 * g, groups[g]);

    size_t data = kHeaderSize + kRecordSize * source.bones.size();
    for (size_t i = 0; i < source.bones.size(); ++i) {
        const VbnBone& bone = source.bones[i];
        const size_t record = kHeaderSize + kRecordSize * i;
        if (bone.unterminatedName) {
            for (size_t c = 0; c < kBoneDataNameSize; ++c) {
                out.put8(record + c, c < bone.name.size() && bone.name[c] != 0 ? bone.name[c] : 'X');
            }
        } else {
            out.putText(record, bone.name, kBoneDataNameSize);
        }
        out.put32(record + 64, bone.kind);
        out.put32(record + 68, bone.parent);
        out.put32(record + 72, bone.id);
        if (bone.kind > kBoneDataExtendedKind) continue;
        for (const std::array<float, 3>* values : {&bone.translation, &bone.rotation, &bone.scale}) {
            for (float value : *values) {
                out.putF32(data, value);
                data += 4;
            }
        }
        if (bone.kind == kBoneDataExtendedKind) {
            out.put32(data, bone.subkind);
            data += 4;
            for (uint32_t word : bone.words) {
                out.put32(data, word);
                data += 4;
            }
        }
    }
    // A bone list that ends in bones without data blocks still has its records.
    if (out.size() < data) out.resize(data);
    std::vector<uint8_t> bytes = out.take();
    if (source.truncateTo && *source.truncateTo < bytes.size()) bytes.resize(*source.truncateTo);
    return bytes;
}

// The battle camera's rig, as data/camera/camerabone.json has it: two root bones, the camera (0) and
// the point it looks at (1).
inline VbnSource cameraRigSource() {
    VbnSource source;
    for (uint32_t i = 0; i < 2; ++i) {
        VbnBone bone;
        bone.name = i == 0 ? "camera" : "target";
        bone.id = i;
        source.bones.push_back(bone);
    }
    return source;
}

}  // namespace datatool
