// The animation writer against the engine's reader: two implementations of one format. Blocks are
// built from readable sources and read back in both byte orders.
#include "tools/datatool/omo_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "presentation/anim/anim_math.h"
#include "presentation/anim/animation_data.h"
#include "tools/datatool/omo_source.h"

namespace {

using datatool::OmoValue;
using kvAnimation::CAnimationDataVer;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;
using nlohmann::json;
namespace status = kvAnimation::animstatus;

// Eight steps between the first and last frame divide evenly by two, so three keys land on whole
// frames 0, 4 and 8.
constexpr uint32_t kFrames = 9;

// What a getter returned for one component of one frame.
struct Read {
    uint32_t status = 0;
    OmoValue value{};
};

// The vector and the quaternion both start with the caller's w, so a getter that leaves w alone
// hands that value back and the comparison still has four defined numbers. The default branch
// takes any index other than the three named ones as the extra component, so callers must stay
// below kOmoComponents.
Read readComponent(const CAnimationDataVer& data, uint32_t frame, uint32_t track, size_t component, float w) {
    vgVector v{0.0f, 0.0f, 0.0f, w};
    vgQuaternion q{0.0f, 0.0f, 0.0f, w};
    Read read;
    switch (component) {
        case datatool::kOmoTranslation:
            read.status = data.getTranslation(frame, track, &v);
            break;
        case datatool::kOmoRotation:
            read.status = data.getRotation(frame, track, &q);
            // The quaternion is copied into the vector so that one line below can fill the result
            // for all components.
            v = {q.x, q.y, q.z, q.w};
            break;
        case datatool::kOmoScale:
            read.status = data.getScale(frame, track, &v);
            break;
        default:
            read.status = data.getExtra(frame, track, &v);
            break;
    }
    read.value = {v.x, v.y, v.z, v.w};
    return read;
}

// The largest difference between two values, taking a rotation and its negation as the same.
float difference(const OmoValue& a, const OmoValue& b, bool rotation, bool withW) {
    // Both maxima are gathered over all components before the smaller is chosen. Choosing per
    // component would accept a quaternion with only one sign flipped, which is another rotation.
    // For (0, 0, 0, 1) against (0, 0, 0, -1), same is 2 and negated is 0, so a rotation differs by
    // 0 and a vector by 2.
    float same = 0.0f, negated = 0.0f;
    for (size_t i = 0; i < (withW ? 4u : 3u); ++i) {
        same = std::max(same, std::fabs(a[i] - b[i]));
        negated = std::max(negated, std::fabs(a[i] + b[i]));
    }
    return rotation ? std::min(same, negated) : same;
}

// Spreads the angles evenly from frame 0. At least two are needed, because the step divides by
// their count less one. The division drops any remainder: three angles give keys at 0, 4 and 8,
// but four would give 0, 2, 4 and 6, with the last key held to the end.
json eulerKeys(std::initializer_list<std::array<double, 3>> angles) {
    json keys = json::array();
    uint32_t frame = 0;
    const uint32_t step = (kFrames - 1) / static_cast<uint32_t>(angles.size() - 1);
    for (const auto& a : angles) {
        keys.push_back({{"frame", frame}, {"euler", {a[0], a[1], a[2]}}});
        frame += step;
    }
    return keys;
}

// Two keys, on the first and the last frame, so the frames between them are a straight blend.
// Going from -1.5 to 2.0, frame 4 lies halfway at 0.25.
json vectorKeys(std::array<double, 3> from, std::array<double, 3> to) {
    return json::array({{{"frame", 0}, {"value", {from[0], from[1], from[2]}}},
                        {{"frame", kFrames - 1}, {"value", {to[0], to[1], to[2]}}}});
}

// The tolerance applies only to the comparison with the source. What the writer says it encoded
// must match the engine's result exactly, whatever the encoding.
struct EncodingCase {
    uint32_t encoding;
    json track;  // the components written in this encoding
    float tolerance;
};

// One track per case: the components that the encoding can hold, from readable key frames.
std::vector<EncodingCase> encodingCases() {
    const json turning = eulerKeys({{10, -20, 30}, {60, 15, -40}, {-30, 80, 5}});
    const json move = vectorKeys({-1.5, 0.25, 3.0}, {2.0, -0.75, 1.0});
    // Used for encoding 6, which is given only motion in z here. Turning about z alone leaves the
    // quaternion's x and y at zero, and the scale in that case likewise holds x at 1 and y at 2
    // while z moves.
    const json aboutZ = eulerKeys({{0, 0, -70}, {0, 0, 40}, {0, 0, 160}});
    const auto with = [](uint32_t encoding, const json& keys) {
        return json{{"encoding", encoding}, {"keys", keys}};
    };
    // The encoding number appears both as the case's first member and inside each channel, and the
    // two must agree, since the test picks the bone id and the w rule from the first. Encoding 7
    // gets a single value or euler instead of keys, because it holds one value for all frames.
    return {
        {0,
         {{"translation", with(0, move)}, {"rotation", with(0, turning)}, {"extra", with(0, move)}},
         1e-6f},
        {1,
         {{"translation", with(1, move)}, {"rotation", with(1, turning)}, {"scale", with(1, move)}},
         1e-6f},
        {2, {{"translation", with(2, move)}, {"scale", with(2, move)}, {"extra", with(2, move)}}, 4e-5f},
        {3, {{"rotation", with(3, turning)}}, 1e-6f},
        {4, {{"rotation", with(4, turning)}}, 3e-3f},
        {5, {{"rotation", with(5, turning)}, {"translation", with(5, move)}}, 4e-5f},
        {6,
         {{"rotation", with(6, aboutZ)}, {"scale", with(6, vectorKeys({1.0, 2.0, 0.5}, {1.0, 2.0, 3.5}))}},
         1e-4f},
        {7,
         {{"rotation", {{"encoding", 7}, {"euler", {25, -35, 50}}}},
          {"translation", {{"encoding", 7}, {"value", {0.5, -0.25, 2.0}}}}},
         1e-6f},
    };
}

// Every encoding, in both byte orders: the engine decodes exactly what the writer says it encoded,
// and that is the value the source describes, within the encoding's precision.
TEST(OmoWriter, EveryEncodingReadsBackAsTheSourceDescribes) {
    for (const EncodingCase& c : encodingCases()) {
        for (bool bigEndian : {false, true}) {
            SCOPED_TRACE("encoding " + std::to_string(c.encoding) + (bigEndian ? ", big-endian" : ""));
            json track = c.track;
            // The id differs between the cases, so the later check on getTrackId shows that it was
            // stored and not left at a default.
            track["bone"] = 40 + c.encoding;
            const json source = {{"format", "omo"},
                                 {"bigEndian", bigEndian},
                                 {"frameCount", kFrames},
                                 {"scaleMode", 1},
                                 {"tracks", {track}}};
            // The parsed source and the built image are both kept: one holds the frames the source
            // asked for, the other the frames the writer claims to have encoded. The engine's
            // result is held against both.
            const datatool::OmoSource parsed = datatool::omoFromJson(source);
            const datatool::OmoImage image = datatool::buildOmo(parsed);
            std::vector<uint8_t> bytes = image.bytes;
            CAnimationDataVer data;
            // The engine is not told the byte order, so it has to work it out from the bytes
            // themselves.
            ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);
            ASSERT_EQ(data.getFrameCount(), kFrames);
            ASSERT_EQ(data.getTrackCount(), 1u);
            EXPECT_EQ(data.getTrackId(0), 40 + c.encoding);
            EXPECT_EQ(data.getScaleMode(), 1u);

            for (size_t component = 0; component < datatool::kOmoComponents; ++component) {
                const auto& channel = parsed.tracks[0].components[component];
                const auto& decoded = image.decoded[0][component];
                for (uint32_t f = 0; f < kFrames; ++f) {
                    const float w = channel ? channel->frames[f][3] : 0.0f;
                    const Read read = readComponent(data, f, 0, component, w);
                    // A component the case does not have must not read as kOk. The loop then moves
                    // on, because there is neither a source channel nor a decoded one to compare
                    // with.
                    if (!channel) {
                        EXPECT_NE(read.status, status::kOk);
                        continue;
                    }
                    ASSERT_EQ(read.status, status::kOk) << "component " << component << " frame " << f;
                    // Compared exactly: both sides decode the same bits, so even a quantised value
                    // has to come out the same. A failure here means that the two implementations
                    // disagree about the format, while a failure of the tolerance check below
                    // points to the encoded value itself.
                    EXPECT_EQ(read.value, decoded->frames[f]) << "component " << component << " frame " << f;
                    const bool rotation = component == datatool::kOmoRotation;
                    // A vector's w is reconstructed by encodings 3 to 7 and means nothing there.
                    const bool withW = rotation || c.encoding == 0;
                    EXPECT_LE(difference(read.value, channel->frames[f], rotation, withW), c.tolerance)
                        << "component " << component << " frame " << f;
                }
            }
        }
    }
}

// Key frames are spread over the frames: linear for vectors, spherical for rotations, held outside.
TEST(OmoWriter, KeysAreSpreadOverTheFrames) {
    // The keys sit at frames 1 and 5 of seven, which leaves frame 0 before the first and frame 6
    // after the last to show the holding.
    const json source = {
        {"frameCount", 7},
        {"tracks",
         {{{"translation",
            {{"encoding", 0},
             {"keys", {{{"frame", 1}, {"value", {0, 0, 0, 1}}}, {{"frame", 5}, {"value", {4, -2, 8, 1}}}}}}},
           {"rotation",
            {{"encoding", 0},
             {"keys", {{{"frame", 1}, {"euler", {0, 0, 0}}}, {{"frame", 5}, {"euler", {0, 90, 0}}}}}}}}}}};
    std::vector<uint8_t> bytes = datatool::writeOmo(datatool::omoFromJson(source));
    CAnimationDataVer data;
    ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);
    const float kDegree = static_cast<float>(std::numbers::pi / 180.0);
    struct Case {
        uint32_t frame;
        float x, yawDegrees;
    };
    // Frame 2 is a quarter of the way from key 1 to key 5, so x is 1 of 4 and the yaw 22.5 of 90
    // degrees. It is also the frame that tells spherical blending from a normalised linear one:
    // r.y must be sin(11.25 degrees), about 0.195, where the linear blend gives about 0.187.
    // Halfway, at frame 3, the two agree.
    for (const Case& c : {Case{0, 0.0f, 0.0f}, Case{1, 0.0f, 0.0f}, Case{2, 1.0f, 22.5f},
                          Case{3, 2.0f, 45.0f}, Case{5, 4.0f, 90.0f}, Case{6, 4.0f, 90.0f}}) {
        vgVector t;
        vgQuaternion r;
        ASSERT_EQ(data.getTranslation(c.frame, 0, &t), status::kOk);
        ASSERT_EQ(data.getRotation(c.frame, 0, &r), status::kOk);
        EXPECT_FLOAT_EQ(t.x, c.x) << c.frame;
        // The key values run from 0 to 4 in x and from 0 to -2 in y, so y is minus half of x on
        // every frame.
        EXPECT_FLOAT_EQ(t.y, -0.5f * c.x) << c.frame;
        // A turn by an angle about the y axis is the quaternion with y = sin(angle / 2) and w =
        // cos(angle / 2).
        EXPECT_NEAR(r.y, std::sin(c.yawDegrees * kDegree / 2), 1e-6f) << c.frame;
        EXPECT_NEAR(r.w, std::cos(c.yawDegrees * kDegree / 2), 1e-6f) << c.frame;
    }
}

TEST(OmoWriter, EulerAnglesMeanWhatTheEngineMeans) {
    // The turns about a single axis check sign and unit but cannot show the order in which the
    // axes are combined; the two mixed cases at the end do that.
    const std::array<double, 3> cases[] = {{0, 0, 0}, {90, 0, 0}, {0, 0, 180}, {30, -45, 60}, {-120, 10, 75}};
    for (const auto& a : cases) {
        const OmoValue tool = datatool::omoEulerDegreesToQuaternion(a[0], a[1], a[2]);
        vgQuaternion engine;
        const double k = std::numbers::pi / 180.0;
        kvAnimation::eulerToQuaternion(&engine, float(a[0] * k), float(a[1] * k), float(a[2] * k));
        // The tool takes degrees in double precision and the engine radians in float, hence a
        // tolerance. The sign of the whole quaternion is ignored: at 180 degrees w is almost zero,
        // and the two computations may land on opposite signs of the same rotation.
        EXPECT_LE(difference(tool, {engine.x, engine.y, engine.z, engine.w}, true, true), 2e-6f)
            << a[0] << " " << a[1] << " " << a[2];
    }
}

TEST(OmoWriter, SourcesTheFormatCannotHoldAreRefused) {
    const json good = {{"frameCount", 2},
                       {"tracks", {{{"translation", {{"encoding", 1}, {"value", {1, 2, 3}}}}}}}};
    // The unchanged source must pass first. Otherwise the cases derived from it below could be
    // refused for some reason other than the one they name.
    ASSERT_NO_THROW(datatool::omoFromJson(good));
    const auto changed = [&good](const std::string& at, json value) {
        json source = good;
        // Works on a copy, so the cases do not affect each other. The pointer replaces a member
        // that exists, such as /tracks/0/translation, and creates one that does not, such as
        // /speed or /tracks/0/rotation.
        source[json::json_pointer(at)] = std::move(value);
        return source;
    };
    // The limits follow from the frame count of 2 in the good source: its frames are 0 and 1, so a
    // key at frame 2 is one too far and a list of one value is one too short. The numeric cases
    // sit just outside their ranges: encoding 64, frame count 65536 and bone -1.
    const std::pair<const char*, json> cases[] = {
        {"no frame count", json{{"tracks", json::array()}}},
        {"unknown key", changed("/speed", 1)},
        {"two ways to give values",
         changed("/tracks/0/translation",
                 {{"encoding", 1}, {"value", {1, 2, 3}}, {"values", {{1, 2, 3}, {1, 2, 3}}}})},
        {"values short of the frames",
         changed("/tracks/0/translation", {{"encoding", 1}, {"values", {{1, 2, 3}}}})},
        {"keys not rising",
         changed("/tracks/0/translation",
                 {{"encoding", 1},
                  {"keys", {{{"frame", 1}, {"value", {0, 0, 0}}}, {{"frame", 0}, {"value", {1, 1, 1}}}}}})},
        {"key past the frames", changed("/tracks/0/translation",
                                        {{"encoding", 1}, {"keys", {{{"frame", 2}, {"value", {0, 0, 0}}}}}})},
        {"euler on a translation", changed("/tracks/0/translation", {{"encoding", 1}, {"euler", {0, 0, 0}}})},
        {"rotation of three numbers", changed("/tracks/0/rotation", {{"encoding", 0}, {"value", {0, 0, 1}}})},
        {"encoding above 63", changed("/tracks/0/translation", {{"encoding", 64}})},
        {"values for an unknown encoding",
         changed("/tracks/0/translation", {{"encoding", 9}, {"value", {1, 2, 3}}})},
        {"frame count above 65535", changed("/frameCount", 65536)},
        {"negative bone id", changed("/tracks/0/bone", -1)},
    };
    for (const auto& [name, source] : cases) {
        EXPECT_THROW(datatool::omoFromJson(source), std::invalid_argument) << name;
    }
    // Constant parts hold one value for every frame.
    const json varying =
        changed("/tracks/0/translation", {{"encoding", 7}, {"values", {{1, 2, 3}, {1, 2, 4}}}});
    // The two frames differ only in z, 3 against 4, which is enough to make the channel not
    // constant. Parsing and writing are checked together, so either step may be the one that
    // throws.
    EXPECT_THROW(datatool::writeOmo(datatool::omoFromJson(varying)), std::invalid_argument);
}

// Goes up from this source file through tools and tests to the root, so the count of parent_path
// calls has to change if the file moves to another depth. The path is the one the compiler was
// given; if that was relative, the test depends on the working directory.
std::filesystem::path repositoryRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

// The sample fighter's animations build, read back in both byte orders, drive only bones of the
// sample skeleton and between them use every encoding.
TEST(OmoWriter, SampleAnimationsBuildAndDriveTheSampleSkeleton) {
    const std::filesystem::path dir = repositoryRoot() / "data" / "anim";
    std::ifstream skeletonFile(dir / "skeleton_sample.json");
    ASSERT_TRUE(skeletonFile) << dir;
    std::set<uint32_t> boneIds;
    // Held in a named variable because the loop below runs over a reference into the document;
    // looping straight over a member of the parsed temporary would leave that reference dangling.
    const json skeleton = json::parse(skeletonFile);
    for (const json& bone : skeleton["bones"]) boneIds.insert(bone["id"].get<uint32_t>());

    std::set<uint32_t> encodings;
    size_t animations = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // The skeleton lies in the same directory, so animations are recognised by their format
        // member and not by file name. A JSON object without that member counts as an empty format
        // and is passed over.
        if (json::parse(in).value("format", "") != "omo") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++animations;
        datatool::OmoSource source = datatool::omoFromFile(entry.path());
        for (const datatool::OmoTrack& track : source.tracks) {
            EXPECT_TRUE(boneIds.contains(track.boneId)) << track.boneId;
            for (const auto& channel : track.components) {
                // Collected across all files and checked once after the loop, since no single
                // animation has to use every encoding.
                if (channel) encodings.insert(channel->encoding);
            }
        }
        for (bool bigEndian : {false, true}) {
            // Overrides whatever byte order the file asks for, so that one parsed source is
            // written both ways.
            source.bigEndian = bigEndian;
            std::vector<uint8_t> bytes = datatool::writeOmo(source);
            CAnimationDataVer data;
            ASSERT_EQ(data.attach(bytes.data(), bytes.size()), status::kOk);
            EXPECT_EQ(data.getTrackCount(), source.tracks.size());
            for (uint32_t f = 0; f < data.getFrameCount(); ++f) {
                for (uint32_t t = 0; t < data.getTrackCount(); ++t) {
                    vgVector translation, scale{1.0f, 1.0f, 1.0f, 1.0f};
                    vgQuaternion rotation;
                    ASSERT_EQ(data.getTransform(f, t, &translation, &rotation, &scale), status::kOk);
                    const float length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y +
                                                   rotation.z * rotation.z + rotation.w * rotation.w);
                    // The slack leaves room for the rounding of the coarser rotation encodings; a
                    // wrong decode would normally miss unit length by far more.
                    EXPECT_NEAR(length, 1.0f, 2e-3f) << "frame " << f << " track " << t;
                }
            }
        }
    }
    // Without this, a directory with no animations in it would pass, because the loop above would
    // check nothing.
    EXPECT_GE(animations, 3u);
    // An exact set: a sample using an encoding outside 0 to 7 fails here just as a missing one
    // does. When a sample is changed, the others still have to cover what it gave up.
    EXPECT_EQ(encodings, (std::set<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
