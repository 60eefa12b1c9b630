#pragma once
// Writer of "OMO " animation blocks, version 1.3: a 32-byte header, one 16-byte record per track
// (descriptor, bone id, constant offset, key offset), a constant pool and frame-major key data. Each
// track has up to four components (0 translation, 1 rotation, 2 scale, 3 extra), each in one of
// eight encodings:
//   0  four floats per frame                     4  a unit quaternion packed into 32 bits
//   1  three floats per frame (w left alone)     5  x, y, z as 2; w reconstructed
//   2  x, y, z as 16-bit steps over a range      6  x, y constant; z as 16-bit steps; w reconstructed
//   3  a unit quaternion as three floats         7  x, y, z constant; w reconstructed
// Besides the bytes it gives the values a reader must decode, worked out from the format on its own.
// Header-only, so that any test or benchmark can build its animations without linking the data
// builder; the JSON source is read in omo_source.h.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "record_bytes.h"

namespace datatool {

inline constexpr uint32_t kOmoMagic = 0x4F4D4F20u;  // "OMO "
inline constexpr uint16_t kOmoMajorVersion = 1;
inline constexpr uint16_t kOmoMinorVersion = 3;
inline constexpr size_t kOmoHeaderSize = 32;
inline constexpr size_t kOmoTrackRecordSize = 16;
inline constexpr size_t kOmoComponents = 4;
inline constexpr uint32_t kOmoEncodings = 8;
inline constexpr size_t kOmoTranslation = 0;
inline constexpr size_t kOmoRotation = 1;
inline constexpr size_t kOmoScale = 2;
inline constexpr size_t kOmoExtra = 3;

// Bytes of the constant part and of the per-frame key part of each encoding. A component of an
// encoding above 7 stores nothing.
inline constexpr std::array<uint32_t, kOmoEncodings> kOmoConstantPartSize = {0, 0, 24, 0, 0, 24, 16, 12};
inline constexpr std::array<uint32_t, kOmoEncodings> kOmoKeyPartSize = {16, 12, 6, 13, 4, 6, 2, 0};

// Steps of the quantised encodings: 1/65535 of a range, and the 10-bit fields of encoding 4 spanning
// plus and minus 1/sqrt 2.
inline constexpr float kOmoStep16 = 1.0f / 65535.0f;
inline constexpr float kOmoPackedMax = 0.70710677f;
inline constexpr float kOmoPackedStep = kOmoPackedMax * 2.0f / 1023.0f;

using OmoValue = std::array<float, 4>;  // x, y, z, w

struct OmoChannel {
    uint32_t encoding = 0;         // 0-7; 8-63 are written as encodings that store nothing
    std::vector<OmoValue> frames;  // one value per frame
};

struct OmoTrackFaults {
    std::optional<uint32_t> descriptor;
    std::optional<uint32_t> constantOffset;
    std::optional<uint32_t> keyOffset;
};

struct OmoTrack {
    uint32_t boneId = 0;
    std::array<std::optional<OmoChannel>, kOmoComponents> components;
    OmoTrackFaults faults;
};

// Damage: other header fields, or the bytes cut short. An empty field writes the true value.
struct OmoFaults {
    std::optional<uint32_t> magic;
    std::optional<uint16_t> majorVersion;
    std::optional<uint16_t> minorVersion;
    std::optional<uint16_t> trackCount;
    std::optional<uint16_t> frameCount;
    std::optional<uint16_t> frameStride;
    std::optional<uint32_t> trackTableOffset;
    std::optional<uint32_t> constantPoolOffset;
    std::optional<uint32_t> keyDataOffset;
    std::optional<size_t> truncateTo;
};

struct OmoSource {
    bool bigEndian = false;
    uint16_t scaleMode = 0;
    uint32_t frameCount = 0;
    uint32_t reserved = 0;  // the word at 0x08, which readers do not interpret
    std::vector<OmoTrack> tracks;
    OmoFaults faults;
};

// What a reader decodes from one component: one value per frame (none for an encoding above 7). w
// of encodings 1 and 2 is left to the reader's caller (writesW false; the value holds the source's w).
struct OmoDecoded {
    uint32_t encoding = 0;
    bool writesW = true;
    std::vector<OmoValue> frames;
};

struct OmoImage {
    std::vector<uint8_t> bytes;
    // Per track, per component; empty for an absent component.
    std::vector<std::array<std::optional<OmoDecoded>, kOmoComponents>> decoded;
};

namespace omo_detail {

// One stored field, written in the block's byte order.
struct Field {
    enum class Kind { kF32, kU16, kU32, kU8 };
    Kind kind;
    uint32_t bits;
};

inline Field f32(float value) {
    return {Field::Kind::kF32, std::bit_cast<uint32_t>(value)};
}
inline Field u16(uint32_t value) {
    return {Field::Kind::kU16, value};
}

struct Encoded {
    std::vector<Field> constants;
    std::vector<std::vector<Field>> keys;  // per frame
    OmoDecoded decoded;
};

// The reconstructed component of encodings 3 to 7, as a reader computes it.
inline float omitted(float a, float b, float c) {
    const float radicand = 1.0f - a * a - b * b - c * c;
    return radicand > 0.0f ? std::sqrt(radicand) : 0.0f;
}

// The 16-bit step nearest to value over [minimum, minimum + range], judged by what a reader decodes.
inline uint32_t step16(float value, float minimum, float range, float& decoded) {
    const auto decode = [&](long q) { return minimum + range * kOmoStep16 * static_cast<float>(q); };
    long best = 0;
    if (range > 0.0f && std::isfinite(range) && std::isfinite(value)) {
        best = std::clamp(std::lround((static_cast<double>(value) - minimum) / range * 65535.0), 0L, 65535L);
        for (long q : {best - 1, best + 1}) {
            if (q >= 0 && q <= 65535 && std::fabs(decode(q) - value) < std::fabs(decode(best) - value))
                best = q;
        }
    }
    decoded = decode(best);
    return static_cast<uint32_t>(best);
}

inline uint32_t step10(float value, float& decoded) {
    const auto decode = [](long q) { return static_cast<float>(q) * kOmoPackedStep - kOmoPackedMax; };
    long best = 0;
    if (std::isfinite(value)) {
        best =
            std::clamp(std::lround((static_cast<double>(value) + kOmoPackedMax) / kOmoPackedStep), 0L, 1023L);
    }
    for (long q : {best - 1, best + 1}) {
        if (q >= 0 && q <= 1023 && std::fabs(decode(q) - value) < std::fabs(decode(best) - value)) best = q;
    }
    decoded = decode(best);
    return static_cast<uint32_t>(best);
}

// Rotations stored by encodings 3 to 7 are unit quaternions in the half of the sphere the encoding
// can reconstruct: the omitted component (the largest for 3 and 4, w for 5 to 7) is not negative.
inline OmoValue prepareRotation(const OmoValue& q, uint32_t encoding) {
    const double length =
        std::sqrt(double{q[0]} * q[0] + double{q[1]} * q[1] + double{q[2]} * q[2] + double{q[3]} * q[3]);
    if (!(length > 0.0)) return {0.0f, 0.0f, 0.0f, 1.0f};
    OmoValue unit;
    for (size_t i = 0; i < 4; ++i) unit[i] = static_cast<float>(q[i] / length);
    size_t sign = 3;
    if (encoding == 3 || encoding == 4) {
        sign = 0;
        for (size_t i = 1; i < 4; ++i) {
            if (std::fabs(unit[i]) > std::fabs(unit[sign])) sign = i;
        }
    }
    if (unit[sign] < 0.0f) {
        for (float& c : unit) c = -c;
    }
    return unit;
}

inline size_t largestComponent(const OmoValue& v) {
    size_t largest = 0;
    for (size_t i = 1; i < 4; ++i) {
        if (std::fabs(v[i]) > std::fabs(v[largest])) largest = i;
    }
    return largest;
}

// The three stored values go to the components other than the omitted one, in x, y, z, w order.
inline OmoValue placeAround(size_t omittedIndex, float a, float b, float c) {
    const float stored[3] = {a, b, c};
    OmoValue value{};
    for (size_t i = 0, next = 0; i < 4; ++i) value[i] = i == omittedIndex ? omitted(a, b, c) : stored[next++];
    return value;
}

inline void requireConstant(const std::vector<OmoValue>& frames, size_t axes, uint32_t encoding) {
    constexpr float kTolerance = 1e-5f;
    for (const OmoValue& v : frames) {
        for (size_t a = 0; a < axes; ++a) {
            if (std::fabs(v[a] - frames.front()[a]) > kTolerance) {
                throw std::invalid_argument("encoding " + std::to_string(encoding) + " needs the first " +
                                            std::to_string(axes) + " values the same on every frame");
            }
        }
    }
}

inline Encoded encode(const OmoChannel& channel, bool rotation) {
    const uint32_t e = channel.encoding;
    Encoded out;
    out.decoded.encoding = e;
    out.decoded.writesW = e != 1 && e != 2;
    if (e >= kOmoEncodings) {
        out.keys.resize(channel.frames.size());
        return out;
    }
    std::vector<OmoValue> frames = channel.frames;
    if (rotation && e >= 3) {
        for (OmoValue& v : frames) v = prepareRotation(v, e);
    }
    // Ranges of encodings 2, 5 (x, y, z) and 6 (z) over every frame.
    std::array<float, 3> minimum{}, range{};
    if (!frames.empty()) {
        for (size_t a = 0; a < 3; ++a) {
            float low = frames.front()[a], high = low;
            for (const OmoValue& v : frames) {
                low = std::min(low, v[a]);
                high = std::max(high, v[a]);
            }
            minimum[a] = low;
            range[a] = high - low;
        }
    }
    const OmoValue first = frames.empty() ? OmoValue{} : frames.front();
    switch (e) {
        case 2:
        case 5:
            out.constants = {f32(minimum[0]), f32(minimum[1]), f32(minimum[2]),
                             f32(range[0]),   f32(range[1]),   f32(range[2])};
            break;
        case 6:
            requireConstant(frames, 2, e);
            out.constants = {f32(first[0]), f32(first[1]), f32(minimum[2]), f32(range[2])};
            break;
        case 7:
            requireConstant(frames, 3, e);
            out.constants = {f32(first[0]), f32(first[1]), f32(first[2])};
            break;
        default:
            break;
    }
    for (const OmoValue& v : frames) {
        std::vector<Field>& key = out.keys.emplace_back();
        OmoValue d = v;
        switch (e) {
            case 0:
                key = {f32(v[0]), f32(v[1]), f32(v[2]), f32(v[3])};
                break;
            case 1:
                key = {f32(v[0]), f32(v[1]), f32(v[2])};
                break;
            case 2:
            case 5:
                for (size_t a = 0; a < 3; ++a) key.push_back(u16(step16(v[a], minimum[a], range[a], d[a])));
                if (e == 5) d[3] = omitted(d[0], d[1], d[2]);
                break;
            case 3: {
                const size_t skip = largestComponent(v);
                float s[3];
                for (size_t i = 0, n = 0; i < 4; ++i) {
                    if (i != skip) s[n++] = v[i];
                }
                key = {f32(s[0]), f32(s[1]), f32(s[2]), {Field::Kind::kU8, static_cast<uint32_t>(skip)}};
                d = placeAround(skip, s[0], s[1], s[2]);
                break;
            }
            case 4: {
                const size_t skip = largestComponent(v);
                float s[3];
                uint32_t word = static_cast<uint32_t>(skip);
                const int shifts[3] = {22, 12, 2};
                for (size_t i = 0, n = 0; i < 4; ++i) {
                    if (i == skip) continue;
                    word |= step10(v[i], s[n]) << shifts[n];
                    ++n;
                }
                key = {{Field::Kind::kU32, word}};
                d = placeAround(skip, s[0], s[1], s[2]);
                break;
            }
            case 6:
                key = {u16(step16(v[2], minimum[2], range[2], d[2]))};
                d[0] = first[0];
                d[1] = first[1];
                d[3] = omitted(d[0], d[1], d[2]);
                break;
            case 7:
                d = {first[0], first[1], first[2], omitted(first[0], first[1], first[2])};
                break;
        }
        out.decoded.frames.push_back(d);
    }
    return out;
}

inline size_t put(RecordBytes& out, size_t at, const std::vector<Field>& fields) {
    for (const Field& field : fields) {
        switch (field.kind) {
            case Field::Kind::kF32:
            case Field::Kind::kU32:
                out.put32(at, field.bits);
                at += 4;
                break;
            case Field::Kind::kU16:
                out.put16(at, static_cast<uint16_t>(field.bits));
                at += 2;
                break;
            case Field::Kind::kU8:
                out.put8(at, static_cast<uint8_t>(field.bits));
                at += 1;
                break;
        }
    }
    return at;
}

}  // namespace omo_detail

// The descriptor of a track: bits 24-27 mark the components present, bits 18-23, 12-17, 6-11 and 0-5
// hold the encodings of components 0 to 3.
inline uint32_t omoDescriptor(const OmoTrack& track) {
    uint32_t descriptor = 0;
    for (size_t c = 0; c < kOmoComponents; ++c) {
        if (!track.components[c]) continue;
        descriptor |= 1u << (24 + c) | (track.components[c]->encoding & 0x3Fu) << (18 - 6 * c);
    }
    return descriptor;
}

// Throws std::invalid_argument for an animation the format cannot hold: counts or a frame stride
// above 65535, a channel with another number of values than frames, an encoding above 63, or values
// that an encoding with constant parts cannot keep. Damage is written as given.
inline OmoImage buildOmo(const OmoSource& source) {
    if (source.frameCount > 0xFFFF || source.tracks.size() > 0xFFFF) {
        throw std::invalid_argument("an animation holds at most 65535 frames and 65535 tracks");
    }
    std::vector<std::array<std::optional<omo_detail::Encoded>, kOmoComponents>> encoded(source.tracks.size());
    OmoImage image;
    image.decoded.resize(source.tracks.size());
    size_t constantsSize = 0;
    size_t stride = 0;
    std::vector<size_t> constantOffsets, keyOffsets;
    for (size_t t = 0; t < source.tracks.size(); ++t) {
        constantOffsets.push_back(constantsSize);
        keyOffsets.push_back(stride);
        for (size_t c = 0; c < kOmoComponents; ++c) {
            const std::optional<OmoChannel>& channel = source.tracks[t].components[c];
            if (!channel) continue;
            if (channel->encoding > 0x3F) throw std::invalid_argument("an encoding is a number below 64");
            if (channel->frames.size() != source.frameCount && channel->encoding < kOmoEncodings) {
                throw std::invalid_argument("track " + std::to_string(t) + " component " + std::to_string(c) +
                                            " has " + std::to_string(channel->frames.size()) +
                                            " values for " + std::to_string(source.frameCount) + " frames");
            }
            encoded[t][c] = omo_detail::encode(*channel, c == kOmoRotation);
            image.decoded[t][c] = encoded[t][c]->decoded;
            if (channel->encoding < kOmoEncodings) {
                constantsSize += kOmoConstantPartSize[channel->encoding];
                stride += kOmoKeyPartSize[channel->encoding];
            }
        }
    }
    if (stride > 0xFFFF) throw std::invalid_argument("a frame's keys take at most 65535 bytes");

    const size_t tableAt = kOmoHeaderSize;
    const size_t poolAt = tableAt + kOmoTrackRecordSize * source.tracks.size();
    const size_t keysAt = (poolAt + constantsSize + 3) / 4 * 4;
    const OmoFaults& faults = source.faults;
    RecordBytes out(source.bigEndian);
    out.put32(0x00, faults.magic.value_or(kOmoMagic));
    out.put16(0x04, faults.majorVersion.value_or(kOmoMajorVersion));
    out.put16(0x06, faults.minorVersion.value_or(kOmoMinorVersion));
    out.put32(0x08, source.reserved);
    out.put16(0x0C, source.scaleMode);
    out.put16(0x0E, faults.trackCount.value_or(static_cast<uint16_t>(source.tracks.size())));
    out.put16(0x10, faults.frameCount.value_or(static_cast<uint16_t>(source.frameCount)));
    out.put16(0x12, faults.frameStride.value_or(static_cast<uint16_t>(stride)));
    out.put32(0x14, faults.trackTableOffset.value_or(static_cast<uint32_t>(tableAt)));
    out.put32(0x18, faults.constantPoolOffset.value_or(static_cast<uint32_t>(poolAt)));
    out.put32(0x1C, faults.keyDataOffset.value_or(static_cast<uint32_t>(keysAt)));
    out.resize(keysAt + stride * source.frameCount);

    for (size_t t = 0; t < source.tracks.size(); ++t) {
        const OmoTrack& track = source.tracks[t];
        const size_t record = tableAt + kOmoTrackRecordSize * t;
        out.put32(record, track.faults.descriptor.value_or(omoDescriptor(track)));
        out.put32(record + 4, track.boneId);
        out.put32(record + 8,
                  track.faults.constantOffset.value_or(static_cast<uint32_t>(constantOffsets[t])));
        out.put32(record + 12, track.faults.keyOffset.value_or(static_cast<uint32_t>(keyOffsets[t])));
        size_t constantsAt = poolAt + constantOffsets[t];
        std::vector<size_t> keyAt(source.frameCount);
        for (size_t f = 0; f < source.frameCount; ++f) keyAt[f] = keysAt + stride * f + keyOffsets[t];
        for (const std::optional<omo_detail::Encoded>& part : encoded[t]) {
            if (!part || part->decoded.encoding >= kOmoEncodings) continue;
            constantsAt = omo_detail::put(out, constantsAt, part->constants);
            for (size_t f = 0; f < source.frameCount; ++f)
                keyAt[f] = omo_detail::put(out, keyAt[f], part->keys[f]);
        }
    }
    image.bytes = out.take();
    if (faults.truncateTo && *faults.truncateTo < image.bytes.size()) image.bytes.resize(*faults.truncateTo);
    return image;
}

inline std::vector<uint8_t> writeOmo(const OmoSource& source) {
    return buildOmo(source).bytes;
}

}  // namespace datatool
