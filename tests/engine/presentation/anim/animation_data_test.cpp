// Animation blocks: attaching (checks, byte-order conversion) and decoding, on blocks from the data
// builder's writer.
#include "presentation/anim/animation_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/sys/heap_allocator.h"
#include "presentation/anim/kv_animation.h"
#include "tools/datatool/omo_writer.h"

namespace {

using datatool::OmoChannel;
using datatool::OmoSource;
using datatool::OmoTrack;
using datatool::OmoValue;
using kvAnimation::CAnimationData;
using kvAnimation::CAnimationDataVer;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;
namespace status = kvAnimation::animstatus;

// The mixed source has this many frames, and the value helpers below use it as their default
// length. Valid frames run from 0 to 3, so kFrames itself serves as the first frame out of range.
// A source with another frameCount has to pass its own length to the helpers.
constexpr uint32_t kFrames = 4;

OmoChannel channel(uint32_t encoding, std::vector<OmoValue> frames) {
    return {encoding, std::move(frames)};
}

// Repeats one value for each frame, since a channel lists its values frame by frame. The frames
// argument has to match the frameCount of the source that takes the channel.
OmoChannel constant(uint32_t encoding, OmoValue value, uint32_t frames = kFrames) {
    return {encoding, std::vector<OmoValue>(frames, value)};
}

// Unit quaternions turning about an axis through a range of angles.
std::vector<OmoValue> turning(float ax, float ay, float az, uint32_t frames = kFrames) {
    // The axis need not have unit length. Dividing the sine by this length keeps the quaternion a
    // unit one: (1, 0, 0.5) has length 1.118, and x² + y² + z² comes out as sin² of the half
    // angle.
    const float length = std::sqrt(ax * ax + ay * ay + az * az);
    std::vector<OmoValue> out;
    for (uint32_t f = 0; f < frames; ++f) {
        // Half angles run 0.2, 0.55, 0.9 and 1.25 over the four frames. They stay below a quarter
        // turn, so w is positive on each of them.
        const float half = 0.2f + 0.35f * static_cast<float>(f);
        const float s = std::sin(half) / length;
        out.push_back({ax * s, ay * s, az * s, std::cos(half)});
    }
    return out;
}

std::vector<OmoValue> moving(float x, float y, float z, uint32_t frames = kFrames) {
    std::vector<OmoValue> out;
    for (uint32_t f = 0; f < frames; ++f) {
        const float k = static_cast<float>(f);
        // x and y change by equal steps and z by growing ones. From (0, 1, 0), frame 3 stands at
        // (1.5, 0.25, 1.125) with w 1.
        out.push_back({x + 0.5f * k, y - 0.25f * k, z + 0.125f * k * k, 1.0f});
    }
    return out;
}

// Three tracks that between them use constant parts and keys of every size.
OmoSource mixedSource(bool bigEndian) {
    // The flag changes the byte order and nothing else, so the blocks written for false and true
    // can be compared byte by byte. Between the three tracks each encoding from 0 to 7 appears
    // exactly once, so a new case that needs a certain encoding can find it here.
    OmoSource source;
    source.bigEndian = bigEndian;
    source.frameCount = kFrames;
    source.scaleMode = 2;
    // Four different bytes, so that the word looks different in the two byte orders.
    source.reserved = 0x01020304;
    OmoTrack hips;
    hips.boneId = 11;
    // The hips have no component 3, the chest no 0 and 2, the arm no 3. These gaps exercise the
    // getters' answers for absent components.
    hips.components[0] = channel(2, moving(0.0f, 1.0f, 0.0f));
    hips.components[1] = channel(4, turning(0.0f, 1.0f, 0.0f));
    hips.components[2] = constant(7, {1.0f, 1.0f, 1.0f, 1.0f});
    OmoTrack chest;
    chest.boneId = 12;
    chest.components[1] = channel(3, turning(1.0f, 0.0f, 0.5f));
    chest.components[3] = channel(0, moving(0.7f, 0.7f, 0.0f));
    OmoTrack arm;
    arm.boneId = 13;
    arm.components[0] = channel(1, moving(0.3f, 0.0f, 0.0f));
    arm.components[1] = channel(6, turning(0.0f, 0.0f, 1.0f));
    arm.components[2] = channel(5, moving(0.2f, 0.1f, 0.3f));
    // The position in this list is the track index the getters take: hips 0, chest 1, arm 2. Index
    // 3 is therefore the first track out of range.
    source.tracks = {hips, chest, arm};
    return source;
}

// Compares memory instead of values: 0.0 and -0.0 count as different, and a NaN matches a NaN of
// the same bits. An exact decoder check needs both.
bool sameBits(const vgVector& a, const vgVector& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool sameBits(const vgQuaternion& a, const vgQuaternion& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Everything the getters give for every frame and track, as raw values.
std::vector<float> readAll(const CAnimationDataVer& data) {
    std::vector<float> out;
    // Each getter call adds five floats: the four values and the status code as raw bits, so that
    // comparing two lists compares the codes along with the values.
    const auto add = [&out](const auto& v, uint32_t code) {
        out.insert(out.end(), {v.x, v.y, v.z, v.w, std::bit_cast<float>(code)});
    };
    for (uint32_t f = 0; f < data.getFrameCount(); ++f) {
        for (uint32_t t = 0; t < data.getTrackCount(); ++t) {
            // One vector serves three getters in turn. What a getter leaves unwritten, such as w
            // under encodings 1 and 2, shows what was there before, so two lists are comparable
            // because readAll makes its calls in a fixed order.
            vgVector v;
            vgQuaternion q;
            add(v, data.getTranslation(f, t, &v));
            add(q, data.getRotation(f, t, &q));
            add(v, data.getScale(f, t, &v));
            add(v, data.getExtra(f, t, &v));
        }
    }
    return out;
}

TEST(AnimationData, BigEndianBlockBecomesItsLittleEndianTwinExceptTheUninterpretedWord) {
    std::vector<uint8_t> little = datatool::writeOmo(mixedSource(false));
    std::vector<uint8_t> big = datatool::writeOmo(mixedSource(true));
    // Has to be copied before attach, which converts the big-endian bytes in place.
    const std::vector<uint8_t> storedBig = big;
    CAnimationDataVer fromLittle, fromBig;
    ASSERT_EQ(fromLittle.attach(little.data(), little.size()), status::kOk);
    ASSERT_EQ(fromBig.attach(big.data(), big.size()), status::kOk);

    for (size_t i = 0; i < little.size(); ++i) {
        // Bytes 8 to 11 are the one word that attach does not swap. They must still equal the
        // bytes as written, while the rest must equal the little-endian block.
        const bool uninterpreted = i >= 8 && i < 12;
        EXPECT_EQ(big[i], uninterpreted ? storedBig[i] : little[i]) << "byte " << i;
    }
    EXPECT_EQ(readAll(fromBig), readAll(fromLittle));
    EXPECT_EQ(fromBig.getScaleMode(), 2u);
    EXPECT_EQ(fromBig.getTrackId(2), 13u);

    // A converted block must be recognised as such. If the second attach swapped it again, the
    // bytes would differ from this copy.
    const std::vector<uint8_t> converted = big;
    CAnimationDataVer again;
    EXPECT_EQ(again.attach(big.data(), big.size()), status::kOk);
    EXPECT_EQ(big, converted);
    // The count comes back as a float because the same function reports failure as a negative
    // number, which the tests of refused blocks rely on.
    EXPECT_EQ(CAnimationDataVer::getFrameCountOf(big.data(), big.size()), static_cast<float>(kFrames));
}

TEST(AnimationData, GettersDecodeWhatTheWriterEncoded) {
    for (bool bigEndian : {false, true}) {
        const datatool::OmoImage image = datatool::buildOmo(mixedSource(bigEndian));
        // A separate copy, since attach may rewrite the bytes in place and the image is const.
        std::vector<uint8_t> bytes = image.bytes;
        CAnimationDataVer data;
        ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);
        for (uint32_t t = 0; t < 3; ++t) {
            for (uint32_t f = 0; f < kFrames; ++f) {
                for (size_t c = 0; c < datatool::kOmoComponents; ++c) {
                    // The writer's own record of what its encoding decodes to, not the source
                    // value. Lossy encodings can thus be compared exactly. It is empty where the
                    // track lacks the component.
                    const auto& expected = image.decoded[t][c];
                    // w of encodings 1 and 2 is the caller's: start from the source's value.
                    vgVector out{0.0f, 0.0f, 0.0f, expected ? expected->frames[f][3] : 0.0f};
                    uint32_t code = 0;
                    switch (c) {
                        case 0:
                            code = data.getTranslation(f, t, &out);
                            break;
                        case 1: {
                            // The quaternion is filled from out and copied back, so that the
                            // comparison below handles rotations like the other three components.
                            vgQuaternion q{out.x, out.y, out.z, out.w};
                            code = data.getRotation(f, t, &q);
                            out = {q.x, q.y, q.z, q.w};
                            break;
                        }
                        case 2:
                            code = data.getScale(f, t, &out);
                            break;
                        case 3:
                            code = data.getExtra(f, t, &out);
                            break;
                    }
                    SCOPED_TRACE("track " + std::to_string(t) + " frame " + std::to_string(f) +
                                 " component " + std::to_string(c) + (bigEndian ? " big-endian" : ""));
                    // Here any failure code will do for an absent component. The exact codes and
                    // fallback values are the subject of the next test.
                    if (!expected) {
                        EXPECT_NE(code, status::kOk);
                        continue;
                    }
                    ASSERT_EQ(code, status::kOk);
                    const OmoValue& v = expected->frames[f];
                    EXPECT_TRUE(sameBits(out, vgVector{v[0], v[1], v[2], v[3]}))
                        << out.x << " " << out.y << " " << out.z << " " << out.w;
                }
            }
        }
    }
}

TEST(AnimationData, AbsentComponentsGiveTheirFallbacks) {
    OmoSource source;
    source.frameCount = 2;
    OmoTrack bare;
    bare.boneId = 4;
    // Two values because this source has two frames, not kFrames. Scale is the one component this
    // track has.
    bare.components[2] = constant(1, {2.0f, 2.0f, 2.0f, 1.0f}, 2);
    source.tracks = {bare};
    std::vector<uint8_t> bytes = datatool::writeOmo(source);
    CAnimationDataVer data;
    ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);

    // Four different values, so that a getter writing even one of them is noticed.
    const vgVector untouched{9.0f, 8.0f, 7.0f, 6.0f};
    vgVector translation = untouched;
    vgQuaternion rotation{0.5f, 0.5f, 0.5f, 0.5f};
    vgVector extra = untouched;
    // The fallbacks differ by component: a missing translation leaves the caller's vector as it
    // was, while a missing rotation or extra overwrites it with a fixed value.
    EXPECT_EQ(data.getTranslation(1, 0, &translation), status::kNoTranslation);
    EXPECT_TRUE(sameBits(translation, untouched));
    EXPECT_EQ(data.getRotation(1, 0, &rotation), status::kNoRotation);
    EXPECT_TRUE(sameBits(rotation, CAnimationDataVer::kNoRotationValue));
    EXPECT_EQ(data.getExtra(1, 0, &extra), status::kNoExtra);
    // Pinned by its bits, so that a constant that is off in the last place fails here.
    EXPECT_EQ(std::bit_cast<uint32_t>(extra.x), 0x3F490FDAu);
    EXPECT_TRUE(sameBits(extra, CAnimationDataVer::kNoExtraValue));

    vgVector scale = untouched;
    rotation = {0.5f, 0.5f, 0.5f, 0.5f};
    // Reading the whole transform succeeds although translation and rotation are absent; each
    // takes its own fallback without a code of its own. Rotation is set back just before, because
    // getRotation has already overwritten it.
    EXPECT_EQ(data.getTransform(1, 0, &translation, &rotation, &scale), status::kOk);
    EXPECT_TRUE(sameBits(translation, untouched));
    EXPECT_TRUE(sameBits(rotation, CAnimationDataVer::kNoRotationValue));
    // Encoding 1 supplies x, y and z. The w of 6 is the one the caller's vector held before the
    // call.
    EXPECT_TRUE(sameBits(scale, (vgVector{2.0f, 2.0f, 2.0f, 6.0f})));
}

TEST(AnimationData, UnknownEncodingStoresNothingAndIsReportedOnlyForItsComponent) {
    OmoSource source;
    source.frameCount = 3;
    OmoTrack track;
    // Encoding 9 is unknown to the decoder, and the channel carries no frame values. The attach
    // below still accepts the block, so the problem surfaces when the component is read.
    track.components[0] = OmoChannel{9, {}};
    track.components[1] = channel(0, turning(1.0f, 0.0f, 0.0f, 3));
    source.tracks = {track};
    const datatool::OmoImage image = datatool::buildOmo(source);
    std::vector<uint8_t> bytes = image.bytes;
    CAnimationDataVer data;
    ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);
    // Presence and decodability are separate: the component counts as present, yet getTranslation
    // fails on it.
    EXPECT_EQ(data.hasTranslation(0), 1u);

    vgVector translation{1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_EQ(data.getTranslation(2, 0, &translation), status::kUnknownEncoding);
    EXPECT_TRUE(sameBits(translation, (vgVector{1.0f, 2.0f, 3.0f, 4.0f})));
    vgQuaternion rotation;
    // The unknown encoding of component 0 must not spoil the keys of component 1 in the same
    // track.
    EXPECT_EQ(data.getRotation(2, 0, &rotation), status::kOk);
    const OmoValue& expected = image.decoded[0][1]->frames[2];
    EXPECT_TRUE(sameBits(rotation, (vgQuaternion{expected[0], expected[1], expected[2], expected[3]})));
}

TEST(AnimationData, FrameIsCheckedBeforeTrack) {
    std::vector<uint8_t> bytes = datatool::writeOmo(mixedSource(false));
    CAnimationDataVer data;
    ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);
    vgVector v;
    vgQuaternion q;
    // Frame 4 and track 3 are both out of range, and the frame's status wins. Swapping the two
    // checks would change the code that callers see.
    EXPECT_EQ(data.getTranslation(kFrames, 3, &v), status::kFrameOutOfRange);
    EXPECT_EQ(data.getTransform(kFrames, 0, &v, &q, &v), status::kFrameOutOfRange);
    EXPECT_EQ(data.getRotation(0, 3, &q), status::kTrackOutOfRange);
    EXPECT_EQ(data.getExtra(kFrames - 1, 3, &v), status::kTrackOutOfRange);
    EXPECT_EQ(data.getScale(0, 0, nullptr), status::kNullArgument);
    // These two queries have no status to return. A track out of range reads as a component that
    // is not there, or as kNoTrack for the id.
    EXPECT_EQ(data.hasRotation(3), 0u);
    EXPECT_EQ(data.getTrackId(3), CAnimationData::kNoTrack);
}

TEST(AnimationData, FindTrackGivesTheFirstTrackOfAnId) {
    OmoSource source;
    source.frameCount = 1;
    // Id 7 sits at indices 0 and 2. The search must stop at 0, so the later duplicate can be
    // reached by index but not by id.
    for (uint32_t id : {7u, 3u, 7u}) {
        OmoTrack track;
        track.boneId = id;
        track.components[0] = constant(1, {0.0f, 0.0f, 0.0f, 1.0f}, 1);
        source.tracks.push_back(track);
    }
    std::vector<uint8_t> bytes = datatool::writeOmo(source);
    CAnimationDataVer data;
    ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);
    EXPECT_EQ(data.findTrack(7), 0u);
    EXPECT_EQ(data.findTrack(3), 1u);
    EXPECT_EQ(data.findTrack(5), CAnimationData::kNoTrack);
}

TEST(AnimationData, EmptyObjectHasNoFramesAndNoTracks) {
    const CAnimationDataVer data;
    vgVector v;
    EXPECT_EQ(data.getData(), nullptr);
    // Without a block the frame count is 0, so even frame 0 is out of range. That check comes
    // before the one on the track, hence this code.
    EXPECT_EQ(data.getTranslation(0, 0, &v), status::kFrameOutOfRange);
    EXPECT_EQ(data.findTrack(0), CAnimationData::kNoTrack);
    EXPECT_EQ(data.hasExtra(0), 0u);
    EXPECT_EQ(data.getDataSize(), 0u);
}

// Stored values that are not finite count as absent: nothing undefined leaves the decoder.
TEST(AnimationData, NonFiniteStoredValuesCountAsAbsent) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    OmoSource source;
    source.frameCount = 2;
    OmoTrack track;
    // Frame 0 holds the NaN and frame 1 is sound. Attaching accepts such values; they are tested
    // when a frame is decoded.
    track.components[0] = channel(0, {{nan, 0.0f, 0.0f, 1.0f}, {1.0f, 2.0f, 3.0f, 1.0f}});
    track.components[1] = channel(0, {{0.0f, inf, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}});
    track.components[2] = channel(2, {{1.0f, 1.0f, 1.0f, 1.0f}, {inf, 1.0f, 1.0f, 1.0f}});
    source.tracks = {track};
    std::vector<uint8_t> bytes = datatool::writeOmo(source);
    CAnimationDataVer data;
    ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);

    vgVector translation{5.0f, 5.0f, 5.0f, 1.0f};
    vgQuaternion rotation{0.5f, 0.5f, 0.5f, 0.5f};
    vgVector scale{3.0f, 3.0f, 3.0f, 1.0f};
    EXPECT_EQ(data.getTranslation(0, 0, &translation), status::kNoTranslation);
    EXPECT_EQ(data.getRotation(0, 0, &rotation), status::kNoRotation);
    EXPECT_TRUE(sameBits(rotation, CAnimationDataVer::kNoRotationValue));
    // A range that is infinite decodes to infinity or NaN on every frame.
    EXPECT_EQ(data.getScale(1, 0, &scale), status::kNoScale);
    rotation = {0.5f, 0.5f, 0.5f, 0.5f};
    // Frame 0 is read here, and its scale in the source is a finite 1. It is absent all the same,
    // because the infinity of frame 1 has spoilt the range the whole channel shares. The call
    // still succeeds and leaves translation and scale alone.
    EXPECT_EQ(data.getTransform(0, 0, &translation, &rotation, &scale), status::kOk);
    EXPECT_TRUE(sameBits(translation, (vgVector{5.0f, 5.0f, 5.0f, 1.0f})));
    EXPECT_TRUE(sameBits(rotation, CAnimationDataVer::kNoRotationValue));
    EXPECT_TRUE(sameBits(scale, (vgVector{3.0f, 3.0f, 3.0f, 1.0f})));
}

TEST(AnimationData, ReadFrameTransformTakesOnlyTheObjectsOwnFrameData) {
    std::vector<uint8_t> bytes = datatool::writeOmo(mixedSource(false));
    CAnimationDataVer data;
    ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);
    const uint8_t* header = data.getData();
    vgVector t1, s1, t2, s2;
    vgQuaternion r1, r2;
    // The pointers have to be the attached block's own header and the data of the very frame named
    // by number. The result then equals getTransform for the same frame and track.
    ASSERT_EQ(data.readFrameTransform(&t1, &r1, &s1, 2, 2, header, header + data.getFrameOffset(2)),
              status::kOk);
    ASSERT_EQ(data.getTransform(2, 2, &t2, &r2, &s2), status::kOk);
    EXPECT_TRUE(sameBits(t1, t2) && sameBits(r1, r2) && sameBits(s1, s2));

    vgVector untouched{4.0f, 4.0f, 4.0f, 4.0f};
    vgVector t3 = untouched;
    // The address belongs to frame 3 while the number says 2. A mismatch is refused with the same
    // code as a null pointer, as is the shifted header in the next call.
    EXPECT_EQ(data.readFrameTransform(&t3, &r1, &s1, 2, 2, header, header + data.getFrameOffset(3)),
              status::kNullArgument);
    EXPECT_EQ(data.readFrameTransform(&t3, &r1, &s1, 2, 2, header + 1, header + data.getFrameOffset(2)),
              status::kNullArgument);
    // The frame number is checked before the pointers: the frame address is wrong here as well,
    // yet the code names the frame.
    EXPECT_EQ(data.readFrameTransform(&t3, &r1, &s1, kFrames, 0, header, header), status::kFrameOutOfRange);
    EXPECT_TRUE(sameBits(t3, untouched));
}

struct ExpandCase {
    const char* name;
    uint32_t encoding;
    std::vector<float> floats;  // the key part's floats, then for encoding 3 the index byte
    uint32_t word;              // the key part of encoding 4
    int indexByte;              // encoding 3; -1 for none
    vgVector expected;
    uint32_t status;
};

// Exact decodings of single key parts, including those no writer emits for unit quaternions.
TEST(AnimationData, ExpandDataDecodesKeyPartsExactly) {
    // What a packed field of 512 decodes to. It fits a linear map of 0..1023 onto ±0.70710677: 512
    // / 1023 * 1.41421356 - 0.70710677 is about 0.000691.
    const float third = 0.00069123507f;
    // The fourth component that belongs to three of the value above: the root of 1 - 3 *
    // 0.000691², just under 1.
    const float nearOne = 0.9999993f;
    const float m = -0.70710677f;
    // The index names the component left out of the key and rebuilt from unit length. With 0.6, 0,
    // 0 and index 1, y becomes sqrt(1 - 0.36) = 0.8 and the floats fill x, z and w. Where the
    // squares exceed 1, as in 0.81 + 0.81, the rebuilt component is 0. Index 4 fits no component:
    // the output stays at its 9s, yet the status is kOk.
    const ExpandCase cases[] = {
        {"packed fields 0, index 3", 4, {}, 0x00000003u, -1, {m, m, m, 0.0f}, status::kOk},
        {"packed fields 512, index 3", 4, {}, 0x80200803u, -1, {third, third, third, nearOne}, status::kOk},
        {"packed fields 512, index 0", 4, {}, 0x80200800u, -1, {nearOne, third, third, third}, status::kOk},
        {"three floats, index 1", 3, {0.6f, 0.0f, 0.0f}, 0, 1, {0.6f, 0.8f, 0.0f, 0.0f}, status::kOk},
        {"three floats, radicand negative",
         3,
         {0.9f, 0.9f, 0.0f},
         0,
         2,
         {0.9f, 0.9f, 0.0f, 0.0f},
         status::kOk},
        {"three floats, index 4", 3, {0.1f, 0.2f, 0.3f}, 0, 4, {9.0f, 9.0f, 9.0f, 9.0f}, status::kOk},
        {"unknown encoding", 8, {}, 0, -1, {9.0f, 9.0f, 9.0f, 9.0f}, status::kUnknownEncoding},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Room for three floats and the index byte at offset 12. Bytes that a case does not set
        // stay zero.
        uint8_t key[16] = {};
        if (c.encoding == 4) std::memcpy(key, &c.word, 4);
        // Skipped when there are no floats, because data() of an empty vector may be null and
        // memcpy must not be given a null pointer.
        if (!c.floats.empty()) std::memcpy(key, c.floats.data(), c.floats.size() * sizeof(float));
        if (c.indexByte >= 0) key[12] = static_cast<uint8_t>(c.indexByte);
        vgVector out{9.0f, 9.0f, 9.0f, 9.0f};
        EXPECT_EQ(CAnimationDataVer::ExpandData(c.encoding, nullptr, key, &out), c.status);
        EXPECT_FLOAT_EQ(out.x, c.expected.x);
        EXPECT_FLOAT_EQ(out.y, c.expected.y);
        EXPECT_FLOAT_EQ(out.z, c.expected.z);
        EXPECT_FLOAT_EQ(out.w, c.expected.w);
    }
}

// Swaps the four bytes end for end: 0x12345678 becomes 0x78563412. Shifts bind tighter than &, and
// & tighter than |, so the unbracketed terms group as intended.
uint32_t reversed(uint32_t word) {
    return word << 24 | (word & 0xFF00u) << 8 | (word >> 8 & 0xFF00u) | word >> 24;
}

// The damage is applied to the source before writing, so the writer produces the faulty block
// itself. Cases that cut or point past the end need the undamaged size for that.
struct DamageCase {
    const char* name;
    std::function<void(OmoSource&, size_t size)> damage;  // size: of the undamaged block
    uint32_t status;
};

// Damaged blocks are refused whole: the status says why, no byte changes, and the object keeps what
// it held.
TEST(AnimationData, DamagedBlocksAreRefusedAndChangeNothing) {
    // Reversing the word for a big-endian source cancels the writer's byte order, so the block
    // starts with the same four bytes in either case.
    const auto magicBytes = [](OmoSource& s, uint32_t littleWord) {
        s.faults.magic = s.bigEndian ? reversed(littleWord) : littleWord;
    };
    // Each case spoils one thing in an otherwise good block. The offset 0xFFFFFFF0 is chosen near
    // 2^32: adding a pool offset such as 0x40 in 32 bits would wrap to 0x30 and seem to lie inside
    // the block. A new check in attach should get its own row here.
    const DamageCase cases[] = {
        {"empty", [](OmoSource& s, size_t) { s.faults.truncateTo = 0; }, status::kCorruptBlock},
        {"three bytes", [](OmoSource& s, size_t) { s.faults.truncateTo = 3; }, status::kCorruptBlock},
        {"header cut", [](OmoSource& s, size_t) { s.faults.truncateTo = 31; }, status::kCorruptBlock},
        {"last byte cut", [](OmoSource& s, size_t size) { s.faults.truncateTo = size - 1; },
         status::kCorruptBlock},
        {"unknown magic", [&](OmoSource& s, size_t) { magicBytes(s, 0x12345678u); }, status::kUnknownMagic},
        {"magic OMO and zero", [&](OmoSource& s, size_t) { magicBytes(s, 0x004F4D4Fu); },
         status::kZeroTerminatedMagic},
        {"major version 2", [](OmoSource& s, size_t) { s.faults.majorVersion = 2; },
         status::kUnsupportedVersion},
        {"minor version 2", [](OmoSource& s, size_t) { s.faults.minorVersion = 2; },
         status::kUnsupportedVersion},
        {"track table past the end", [](OmoSource& s, size_t) { s.faults.trackCount = 200; },
         status::kCorruptBlock},
        {"track table over the header", [](OmoSource& s, size_t) { s.faults.trackTableOffset = 16; },
         status::kCorruptBlock},
        {"track table outside",
         [](OmoSource& s, size_t size) { s.faults.trackTableOffset = uint32_t(size) + 1; },
         status::kCorruptBlock},
        {"frames past the end", [](OmoSource& s, size_t) { s.faults.frameCount = kFrames + 1; },
         status::kCorruptBlock},
        {"keys wider than the stride", [](OmoSource& s, size_t) { s.faults.frameStride = 30; },
         status::kCorruptBlock},
        {"stride past the end", [](OmoSource& s, size_t) { s.faults.frameStride = 200; },
         status::kCorruptBlock},
        {"key data over the header", [](OmoSource& s, size_t) { s.faults.keyDataOffset = 8; },
         status::kCorruptBlock},
        {"key data over the track table", [](OmoSource& s, size_t) { s.faults.keyDataOffset = 40; },
         status::kCorruptBlock},
        {"constants over the header", [](OmoSource& s, size_t) { s.faults.constantPoolOffset = 0; },
         status::kCorruptBlock},
        {"constant pool outside",
         [](OmoSource& s, size_t size) { s.faults.constantPoolOffset = uint32_t(size) + 1; },
         status::kCorruptBlock},
        {"constant offset wraps",
         [](OmoSource& s, size_t) { s.tracks[0].faults.constantOffset = 0xFFFFFFF0u; },
         status::kCorruptBlock},
        {"key offset past the stride", [](OmoSource& s, size_t) { s.tracks[2].faults.keyOffset = 40; },
         status::kCorruptBlock},
        {"descriptor wider than its keys",
         [](OmoSource& s, size_t) { s.tracks[1].faults.descriptor = 0x0F000000u; }, status::kCorruptBlock},
    };
    for (bool bigEndian : {false, true}) {
        const size_t size = datatool::writeOmo(mixedSource(bigEndian)).size();
        for (const DamageCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (bigEndian ? ", big-endian" : ""));
            // The object first holds a good block, so that the checks below can tell a refused
            // attach from one that dropped or replaced it.
            std::vector<uint8_t> good = datatool::writeOmo(mixedSource(false));
            CAnimationDataVer data;
            ASSERT_EQ(data.attach(good.data(), good.size()), status::kOk);

            // Built anew for each case; faults would otherwise pile up from one case to the next.
            OmoSource source = mixedSource(bigEndian);
            c.damage(source, size);
            std::vector<uint8_t> bad = datatool::writeOmo(source);
            const std::vector<uint8_t> before = bad;
            EXPECT_EQ(data.attach(bad.data(), bad.size()), c.status);
            EXPECT_EQ(bad, before);
            EXPECT_EQ(data.getData(), good.data());
            EXPECT_EQ(data.getFrameCount(), kFrames);
            // The static query applies the same refusal, as a negative number, and must leave the
            // bytes unconverted too.
            EXPECT_LT(CAnimationDataVer::getFrameCountOf(bad.data(), bad.size()), 0.0f);
            EXPECT_EQ(bad, before);
        }
    }
}

TEST(AnimationData, EveryShortenedBlockIsRefused) {
    for (bool bigEndian : {false, true}) {
        std::vector<uint8_t> whole = datatool::writeOmo(mixedSource(bigEndian));
        for (size_t size = 0; size < whole.size(); ++size) {
            // An exact-size copy, so that a read past the end is caught by the sanitizer.
            std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
            CAnimationDataVer data;
            // An empty vector may give a null pointer, which would be reported as kNullArgument.
            // For size 0 the pointer of the whole block is passed, so that the length is what gets
            // refused.
            EXPECT_EQ(data.attach(cut.empty() ? whole.data() : cut.data(), size), status::kCorruptBlock)
                << size << (bigEndian ? " big-endian" : "");
            EXPECT_TRUE(std::equal(cut.begin(), cut.end(), whole.begin()));
        }
    }
    CAnimationDataVer data;
    EXPECT_EQ(data.attach(nullptr, 64), status::kNullArgument);
    // The status is read as a signed number and returned as a float.
    EXPECT_EQ(CAnimationDataVer::getFrameCountOf(nullptr, 64),
              static_cast<float>(int32_t(status::kNullArgument)));
}

// The library's objects live on its heap; without room there, creating one gives null.
TEST(AnimationData, ObjectsComeFromTheLibraryHeap) {
    // The test needs a process in which the library heap does not exist yet, or no longer exists.
    ASSERT_EQ(kvAnimation::getHeap(), nullptr);
    // The class's own operator new yields null when there is no heap, so callers must test the
    // pointer instead of expecting an exception.
    EXPECT_EQ(new CAnimationDataVer, nullptr);
    kvAnimation::initialize();
    KV::IHeapAllocator* heap = kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr);
    ASSERT_NE(heap, nullptr);
    CAnimationData* data = new CAnimationDataVer;
    ASSERT_NE(data, nullptr);
    // The heap knows the size of this block, which shows that the object was taken from it and not
    // from the global heap.
    EXPECT_GE(heap->getBlockSize(data), sizeof(CAnimationDataVer));
    delete data;
    // Repeated until it returns 0, so that no initialisation is left over for tests that run later
    // in the process.
    while (kvAnimation::finalize() != 0) {
    }
}

}  // namespace
