// The bone data writer and its JSON source against the engine's bone data reader: two
// implementations of one format.
#include "tools/datatool/vbn_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "presentation/anim/kv_animation.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose.h"
#include "tools/datatool/vbn_source.h"

namespace {

using kvAnimation::CModelBoneData;
using nlohmann::json;

// The path hangs off __FILE__, so the sample is found in the source tree next to the tests. Where
// the compiler gives __FILE__ as a relative path, the tests must run from the directory it is
// relative to.
const std::filesystem::path kSampleSkeleton =
    std::filesystem::path(__FILE__).parent_path() / "../../data/anim/skeleton_sample.json";

json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    // This expectation doesn't stop the function. With an unopened file the parse below throws,
    // and this line is what puts the path in the log.
    EXPECT_TRUE(in) << path;
    return json::parse(in);
}

// The bone data reader, the mirror table and the pose are used with the animation library
// initialised and its heap created, so each test gets a fresh set-up and takes it down again.
class VbnWriter : public ::testing::Test {
protected:
    void SetUp() override {
        kvAnimation::initialize();
        // A fatal failure here makes the framework skip the test body, while TearDown still runs.
        ASSERT_NE(kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr), nullptr);
    }
    void TearDown() override {
        // One finalize call need not be enough, so it is repeated until it returns 0 and the next
        // test starts from the same state.
        while (kvAnimation::finalize() != 0) {
        }
    }
};

TEST_F(VbnWriter, SampleSkeletonReadsBackBoneByBone) {
    const json source = readJson(kSampleSkeleton);
    std::vector<uint8_t> bytes = datatool::writeBoneData(datatool::boneDataFromJson(source));
    const CModelBoneData data(bytes.data(), bytes.size());
    ASSERT_TRUE(data.isUsable());
    const json& bones = source["bones"];
    ASSERT_EQ(data.getBoneCount(), bones.size());
    EXPECT_EQ(data.getDataSize(), bytes.size());

    // Counts the source's bones by group. A group that no bone names reads as 0 through
    // operator[], which is what the loop over the four groups then expects of the reader.
    std::map<uint32_t, uint32_t> perGroup;
    for (uint32_t b = 0; b < bones.size(); ++b) {
        const json& bone = bones[b];
        const std::string name = bone["name"];
        SCOPED_TRACE(name);
        EXPECT_EQ(data.getBoneName(b), name);
        EXPECT_EQ(data.getBoneId(b), bone["id"].get<uint32_t>());
        const uint32_t parent = data.getParent(b);
        // The json is const here, and operator[] on a const object needs the key to exist. Each
        // sample bone must therefore spell out "parent", with null for a root, as well as "id",
        // "group" and "translation"; "rotation", "kind" and "words" may be missing.
        if (bone["parent"].is_null()) {
            EXPECT_EQ(parent, CModelBoneData::kNoBone);
        } else {
            // Fatal, so that the name lookup below never gets an index beyond this bone.
            ASSERT_LT(parent, b);  // listed parents first
            EXPECT_EQ(data.getBoneName(parent), bone["parent"].get<std::string>());
        }
        ++perGroup[bone["group"].get<uint32_t>()];
        kvAnimation::BoneBindValues bind;
        ASSERT_TRUE(data.getBindValues(b, &bind));
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(bind.translation[i], bone["translation"][i].get<float>());
            // The source gives angles in degrees and the reader returns radians: 90 must come back
            // as about 1.5708. A bone without "rotation" counts as unrotated.
            const float degrees = bone.contains("rotation") ? bone["rotation"][i].get<float>() : 0.0f;
            EXPECT_NEAR(bind.rotation[i], degrees * std::numbers::pi_v<float> / 180, 1e-6f);
        }
        uint32_t blockSize = 0;
        data.getBoneDataBlock(b, &blockSize);
        const size_t words = bone.contains("words") ? bone["words"].size() : 0;
        // A kind 4 block takes 40 bytes plus 4 for each word, so two words make 48. Other kinds,
        // and bones with no "kind", take 36.
        EXPECT_EQ(blockSize, bone.value("kind", 0) == 4 ? 40 + 4 * words : 36);
    }
    for (uint32_t g = 0; g < 4; ++g) EXPECT_EQ(data.getGroupBoneCount(g), perGroup[g]) << g;
}

TEST_F(VbnWriter, SampleSkeletonIsItsOwnMirrorImage) {
    std::vector<uint8_t> bytes =
        datatool::writeBoneData(datatool::boneDataFromJson(readJson(kSampleSkeleton)));
    const CModelBoneData data(bytes.data(), bytes.size());
    ASSERT_TRUE(data.isUsable());
    kvAnimation::PoseMirrorTable* table = kvAnimation::buildMirrorTableByNames(data);
    ASSERT_NE(table, nullptr);
    // Every side bone has its partner.
    uint32_t sided = 0;
    for (uint32_t b = 0; b < data.getBoneCount(); ++b) {
        const std::string name = data.getBoneName(b);
        if (name.ends_with("_L") || name.ends_with("_R")) ++sided;
    }
    // Each pair uses up two sided bones, so equality means none is left without a partner. A
    // skeleton with no sided bones would also pass, as 0 equals 0; the minimum of ten pairs below
    // rules that out.
    EXPECT_EQ(2 * table->pairCount, sided);
    EXPECT_GE(table->pairCount, 10u);

    kvAnimation::CPose pose;
    ASSERT_EQ(pose.setup(data.getBoneCount(), &data), 0u);
    ASSERT_EQ(pose.setFromBind(&data, 0, data.getBoneCount()), 0u);
    // Copied first, because applying the mirror table changes the pose's own entries.
    std::vector<kvAnimation::PoseEntry> bind(pose.getEntries(), pose.getEntries() + pose.getCount());
    pose.attachMirrorTable(table);
    ASSERT_EQ(kvAnimation::applyMirrorTable(pose, pose.getMirrorTable(), 0, pose.getCount()), 0u);
    for (uint32_t b = 0; b < pose.getCount(); ++b) {
        const kvAnimation::PoseEntry& e = pose.getEntries()[b];
        SCOPED_TRACE(data.getBoneName(b));
        EXPECT_NEAR(e.translation.x, bind[b].translation.x, 1e-6f);
        EXPECT_NEAR(e.translation.y, bind[b].translation.y, 1e-6f);
        EXPECT_NEAR(e.translation.z, bind[b].translation.z, 1e-6f);
    }
    // Partners bind at mirrored rotations: reflected across the YZ plane, one is the other.
    for (uint32_t i = 0; i < table->pairCount; ++i) {
        const kvAnimation::vgQuaternion a = data.getBindRotation(table->pairs[i].boneA);
        const kvAnimation::vgQuaternion b = data.getBindRotation(table->pairs[i].boneB);
        SCOPED_TRACE(data.getBoneName(table->pairs[i].boneA));
        // Reflecting b across the YZ plane negates its y and z, so this sum is the dot product of
        // a with the mirrored b, which is 1 in size when the rotations agree. The absolute value
        // is needed because q and -q are the same rotation. For 30 and -30 degrees about Y it
        // gives sin² 15 + cos² 15 = 1; for 30 on both sides it would be about 0.866.
        EXPECT_NEAR(std::fabs(a.x * b.x - a.y * b.y - a.z * b.z + a.w * b.w), 1.0f, 1e-6f);
    }
}

TEST_F(VbnWriter, BigEndianSourceReadsAsItsTwin) {
    json source = readJson(kSampleSkeleton);
    std::vector<uint8_t> little = datatool::writeBoneData(datatool::boneDataFromJson(source));
    source["bigEndian"] = true;
    std::vector<uint8_t> big = datatool::writeBoneData(datatool::boneDataFromJson(source));
    // Must be checked before the reader is constructed on this buffer, since the bytes are
    // expected to change there. It shows that the flag really altered the output.
    ASSERT_NE(big, little);
    const CModelBoneData data(big.data(), big.size());
    ASSERT_TRUE(data.isUsable());
    // Constructing the reader turns the buffer to the little-endian form in place, so afterwards
    // it must match the twin byte for byte.
    EXPECT_EQ(big, little);
}

TEST_F(VbnWriter, DefaultsFillWhatASourceLeavesOut) {
    // Bone b leaves out its id and group: the id becomes its index, 2, and the group follows bone
    // a, which is both its parent and the bone listed before it. Root falls into group 0, so
    // groups 0 and 2 hold one and two bones.
    const json source = json::parse(R"({"bones": [
        {"name": "root"},
        {"name": "a", "parent": "root", "group": 2},
        {"name": "b", "parent": "a"}]})");
    const datatool::VbnSource read = datatool::boneDataFromJson(source);
    ASSERT_EQ(read.bones.size(), 3u);
    EXPECT_EQ(read.bones[0].parent, datatool::kBoneDataNoParent);
    EXPECT_EQ(read.bones[2].id, 2u);
    EXPECT_EQ(read.bones[2].group, 2u);
    EXPECT_EQ(read.bones[2].scale[1], 1.0f);
    std::vector<uint8_t> bytes = datatool::writeBoneData(read);
    const CModelBoneData data(bytes.data(), bytes.size());
    ASSERT_TRUE(data.isUsable());
    EXPECT_EQ(data.getGroupBoneCount(0), 1u);
    EXPECT_EQ(data.getGroupBoneCount(2), 2u);
    EXPECT_EQ(data.getParent(2), 1u);
}

TEST_F(VbnWriter, FaultsInTheSourceGiveBlocksTheReaderRefuses) {
    // The writer must accept all of these, and only the reader turns them down. Among them are
    // group counts that add up to 3 for two bones, a bone whose parent is listed after it, and
    // parent index 5 in a skeleton of two.
    const char* const sources[] = {
        R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a"}], "faults": {"version": 65537}})",
        R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a"}], "faults": {"groupCounts": [2, 1, 0, 0]}})",
        R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a"}], "faults": {"truncateTo": 200}})",
        R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})",
        R"({"bones": [{"name": "a"}, {"name": "b", "parentIndex": 5}]})",
        R"({"bones": [{"name": "a", "unterminatedName": true}]})",
    };
    for (const char* text : sources) {
        std::vector<uint8_t> bytes = datatool::writeBoneData(datatool::boneDataFromJson(json::parse(text)));
        const CModelBoneData data(bytes.data(), bytes.size());
        EXPECT_FALSE(data.isUsable()) << text;
    }
}

TEST_F(VbnWriter, SourcesTheFormatCannotHoldAreRefused) {
    // Sixty-four characters, before any terminating zero, is already too long for a name.
    const std::string longName(64, 'n');
    const std::string sources[] = {
        R"({"bones": [{"name": "a", "parent": "nobody"}]})",
        R"({"bones": [{"name": "a", "group": 2}, {"name": "b", "group": 1}]})",
        R"({"bones": [{"name": "a", "kind": 4, "subkind": 3, "words": [1, 2]}]})",
        R"({"bones": [{"name": "a", "kind": 0, "words": [1]}]})",
        R"({"bones": [{"name": "a", "rotation": [1, 2]}]})",
        R"({"bones": [{"name": "a", "colour": 1}]})",
        R"({"bones": [{"id": 3}]})",
        R"({"bones": [{"name": "a", "id": 4294967296}]})",
        R"({"bones": [{"name": ")" + longName + R"("}]})",
        R"({"skeleton": []})",
    };
    for (const std::string& text : sources) {
        // Either the JSON reader or the writer may throw, as both calls are inside. A typing slip
        // in the JSON text would raise the library's own parse error, which is not an
        // invalid_argument, and so would fail the test instead of passing as a refusal.
        EXPECT_THROW(datatool::writeBoneData(datatool::boneDataFromJson(json::parse(text))),
                     std::invalid_argument)
            << text;
    }
}

}  // namespace
