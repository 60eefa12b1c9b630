#pragma once
// Writer of "HHD" body hit data: 32-bit words only, with no header, version or sizes. A group count,
// then per group its id, type code and shape count followed by the shape records: a shape code and
// the words of that code (floats, and a bone index last where the shape has one). Header-only, so
// that any test or benchmark can build body data without linking the data builder; the JSON source is
// read in hhd_source.h.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "record_bytes.h"

namespace datatool {

enum class HhdShapeCode : uint32_t {
    kSphere = 1,
    kCylinder = 2,
    kSoftCylinder = 3,
    kAabb = 4,
    kObb = 5,
    kPlane = 6,
    kPillar = 7,
    kCapsule = 8,
};

// Group type codes the fighter sorts its groups by.
inline constexpr uint32_t kHhdAttackPart = 0;
inline constexpr uint32_t kHhdBodyPart = 1;
inline constexpr uint32_t kHhdPushBody = 2;
inline constexpr uint32_t kHhdStageContact = 3;

struct HhdShape {
    uint32_t code = static_cast<uint32_t>(HhdShapeCode::kSphere);
    float x = 0.0f, y = 0.0f, z = 0.0f;  // offset from the bone
    // The floats between the offset and the bone, in record order:
    //   sphere: radius; cylinder, capsule: radius, height;
    //   soft cylinder: radius, height, second radius, soft value;
    //   boxes: size x, y, z; plane: normal x, y, z; pillar: radius x, radius z, angle (radians).
    // A code that names no shape takes none and is written as its code word alone.
    std::vector<float> values;
    uint32_t bone = 0;  // not written for the pillar, which has no bone word
};

struct HhdGroup {
    uint32_t id = 0;
    uint32_t type = kHhdBodyPart;
    std::vector<HhdShape> shapes;
    std::optional<uint32_t> shapeCount;  // damage: another count than the shapes written
};

struct HhdSource {
    bool bigEndian = false;
    std::vector<HhdGroup> groups;
    // Damage: another group count, words appended after the last group, or the bytes cut short.
    std::optional<uint32_t> groupCount;
    std::vector<uint32_t> trailingWords;
    std::optional<size_t> truncateTo;
};

// The floats a shape code takes between its offset and its bone; none for a code outside 1 to 8.
inline std::optional<size_t> hhdShapeValues(uint32_t code) {
    switch (static_cast<HhdShapeCode>(code)) {
        case HhdShapeCode::kSphere:
            return 1;
        case HhdShapeCode::kCylinder:
        case HhdShapeCode::kCapsule:
            return 2;
        case HhdShapeCode::kSoftCylinder:
            return 4;
        case HhdShapeCode::kAabb:
        case HhdShapeCode::kObb:
        case HhdShapeCode::kPlane:
        case HhdShapeCode::kPillar:
            return 3;
    }
    return std::nullopt;
}

inline bool hhdShapeHasBone(uint32_t code) {
    return hhdShapeValues(code).has_value() && code != static_cast<uint32_t>(HhdShapeCode::kPillar);
}

// Throws std::invalid_argument for a shape whose values do not match its code. Damage is written as
// given.
inline std::vector<uint8_t> writeHumanHitData(const HhdSource& source) {
    RecordBytes out(source.bigEndian);
    size_t at = 0;
    const auto word = [&](uint32_t value) {
        out.put32(at, value);
        at += 4;
    };
    const auto real = [&](float value) {
        out.putF32(at, value);
        at += 4;
    };

    word(source.groupCount.value_or(static_cast<uint32_t>(source.groups.size())));
    for (size_t g = 0; g < source.groups.size(); ++g) {
        const HhdGroup& group = source.groups[g];
        word(group.id);
        word(group.type);
        word(group.shapeCount.value_or(static_cast<uint32_t>(group.shapes.size())));
        for (size_t s = 0; s < group.shapes.size(); ++s) {
            const HhdShape& shape = group.shapes[s];
            const std::optional<size_t> values = hhdShapeValues(shape.code);
            const size_t expected = values.value_or(0);
            if (shape.values.size() != expected) {
                throw std::invalid_argument("group " + std::to_string(g) + " shape " + std::to_string(s) +
                                            ": shape code " + std::to_string(shape.code) + " takes " +
                                            std::to_string(expected) + " values");
            }
            word(shape.code);
            if (!values) continue;
            real(shape.x);
            real(shape.y);
            real(shape.z);
            for (float value : shape.values) real(value);
            if (hhdShapeHasBone(shape.code)) word(shape.bone);
        }
    }
    for (uint32_t extra : source.trailingWords) word(extra);

    std::vector<uint8_t> bytes = out.take();
    if (source.truncateTo && *source.truncateTo < bytes.size()) bytes.resize(*source.truncateTo);
    return bytes;
}

}  // namespace datatool
