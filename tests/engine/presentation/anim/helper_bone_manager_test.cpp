// The helper bone manager over "NHB " node lists: nodes, registers, recorded lookups, write-back, what
// it keeps from frame to frame, and blocks it refuses without touching them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "model_bone_data_fixture.h"
#include "pose_fixture.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/helper_bone_manager_sample.h"
#include "presentation/anim/pose_math.h"
#include "presentation/anim/pose_output.h"
#include "tools/datatool/nhb_writer.h"

namespace {

using namespace anim_test;
using datatool::nhbBone;
using datatool::NhbNode;
using datatool::nhbRegister;
using datatool::NhbSource;
using kvAnimation::CHelperBoneManagerSample;
namespace status = kvAnimation::anim_status;

// 0 root, 1 arm, 2 hand (turned 0.5 about Z), 3 helper, 4 second helper; ids 100 + index.
VbnSource helperSkeleton() {
    return skeleton({bone("root", kRoot), bone("arm", 0, {0, 1, 0}), bone("hand", 1, {0, 1, 0}, {0, 0, 0.5f}),
                     bone("helper", 1, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, 2),
                     bone("helper2", 1, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, 2)});
}

NhbNode offsetNode(uint32_t input, std::vector<uint32_t> targets, std::array<float, 4> q = {0, 0, 0, 1}) {
    NhbNode node;
    node.calculator = datatool::kHelperOffset;
    node.parameters = datatool::nhbOffsetParameters(q);
    node.inputs[0] = input;
    node.targets0 = std::move(targets);
    return node;
}

// Aims X from input 0 to 1, Y from 3 to 4, into register 0.
NhbNode aimNode(std::array<uint32_t, 8> inputs) {
    NhbNode node;
    node.calculator = datatool::kHelperAim;
    node.parameters = datatool::nhbAimParameters(0, 0, {1, 0, 0, 1}, {0, 1, 0, 1});
    node.inputs = inputs;
    node.targets0 = {nhbRegister(0)};
    return node;
}

// The id table lists the five bones in order: position k is bone k.
NhbSource helperSource(std::vector<NhbNode> nodes, bool bigEndian = false) {
    NhbSource source;
    source.bigEndian = bigEndian;
    source.ids = {100, 101, 102, 103, 104};
    source.nodes = std::move(nodes);
    return source;
}

class HelperBones : public LibraryHeapTest {
protected:
    void SetUp() override {
        LibraryHeapTest::SetUp();
        data_ = std::make_unique<BuiltBoneData>(helperSkeleton());
        ASSERT_EQ(output_.setup(data_->get(), 1.0f), status::kOk);
        matrices_.resize(5);
        ASSERT_EQ(output_.updateGroup0(matrices_.data(), nullptr), status::kOk);
        ASSERT_EQ(output_.updateGroup2(matrices_.data()), status::kOk);
        ASSERT_EQ(manager_.setup(data_->get()), status::kOk);
    }
    void frame() {
        ASSERT_EQ(manager_.beginFrame(matrices_.data()), status::kOk);
        ASSERT_EQ(manager_.evaluate(), status::kOk);
        manager_.writeBack();
    }

    std::unique_ptr<BuiltBoneData> data_;
    kvAnimation::CPoseOutput output_;
    std::vector<vgMatrix44> matrices_;
    CHelperBoneManagerSample manager_;
};

TEST_F(HelperBones, NodeCopiesARotationInEitherByteOrder) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian);
        std::vector<uint8_t> bytes =
            datatool::writeHelperBoneData(helperSource({offsetNode(nhbBone(2), {nhbBone(3)})}, bigEndian));
        const std::vector<uint8_t> native =
            datatool::writeHelperBoneData(helperSource({offsetNode(nhbBone(2), {nhbBone(3)})}));
        ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
        EXPECT_EQ(bytes, native);  // converted in place
        const vgMatrix44 untouched = matrices_[4];
        frame();
        // The helper takes the hand's rotation at its own place.
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(matrices_[3].m[r][c], matrices_[2].m[r][c], 1e-5f);
        }
        EXPECT_NEAR(translationOf(matrices_[3]).y, 2.0f, 1e-6f);
        // A helper no node touches keeps the matrix of the group update.
        EXPECT_TRUE(sameBytes(matrices_[4], untouched));
    }
}

TEST_F(HelperBones, SecondFrameLooksNothingUpById) {
    std::vector<uint8_t> bytes = datatool::writeHelperBoneData(
        helperSource({offsetNode(nhbBone(2), {nhbBone(3)}), offsetNode(nhbBone(1), {nhbBone(4)})}));
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    frame();
    const uint32_t searches = manager_.getSearchCount();
    EXPECT_EQ(searches, 4u);
    EXPECT_FALSE(manager_.isRecording());
    // The hand turns: the replayed lookups read its new matrix, not last frame's.
    matrices_[2] = kvAnimation::vgMatrix44{};
    frame();
    EXPECT_EQ(manager_.getSearchCount(), searches);
    EXPECT_NEAR(matrices_[3].m[0][0], 1.0f, 1e-6f);
    EXPECT_NEAR(matrices_[3].m[0][1], 0.0f, 1e-6f);
}

TEST_F(HelperBones, RegistersCarryValuesBetweenNodesAndTheLaterWriterWins) {
    const float s = std::sin(0.3f), c = std::cos(0.3f);
    std::vector<uint8_t> bytes = datatool::writeHelperBoneData(helperSource({
        offsetNode(nhbBone(2), {nhbRegister(70)}),                // the hand's rotation, then
        offsetNode(nhbBone(1), {nhbRegister(70)}),                // the arm's (identity) over it
        offsetNode(nhbRegister(70), {nhbBone(3)}, {0, 0, s, c}),  // turned 0.6 about Z
    }));
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    frame();
    EXPECT_NEAR(std::atan2(matrices_[3].m[0][1], matrices_[3].m[0][0]), 0.6f, 1e-5f);
}

TEST_F(HelperBones, UnknownCalculatorAndMissingBoneWriteNothing) {
    NhbNode unknown = offsetNode(nhbBone(2), {nhbBone(3)});
    unknown.calculator = 9;
    NhbSource source = helperSource({unknown});
    std::vector<uint8_t> bytes = datatool::writeHelperBoneData(source);
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    const vgMatrix44 before = matrices_[3];
    frame();
    EXPECT_EQ(manager_.getLastNodeStatus(), status::kHelperUnknownCalculator);
    EXPECT_TRUE(sameBytes(matrices_[3], before));

    // An id the bone data does not know: the input is null (identity fallback), its target nothing.
    source = helperSource({offsetNode(nhbBone(2), {nhbBone(5)}), offsetNode(nhbBone(5), {nhbBone(4)})});
    source.ids.push_back(999);
    bytes = datatool::writeHelperBoneData(source);
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    frame();
    EXPECT_EQ(manager_.getLastNodeStatus(), status::kCalculatorMissingInput);
    EXPECT_NEAR(matrices_[4].m[0][0], 1.0f, 1e-6f);
}

TEST_F(HelperBones, OverflowingLookupListLeavesNoValueStale) {
    // 64 nodes read the hand (128 lookups), then one reads the arm past the end of the list.
    std::vector<NhbNode> nodes(64, offsetNode(nhbBone(2), {nhbBone(3)}));
    nodes.push_back(offsetNode(nhbBone(1), {nhbBone(4)}));
    std::vector<uint8_t> bytes = datatool::writeHelperBoneData(helperSource(nodes));
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    frame();
    EXPECT_TRUE(manager_.isRecording());
    // The arm turns 0.4 about Z.
    const vgQuaternion turn{0, 0, std::sin(0.2f), std::cos(0.2f)};
    matrices_[1] = kvAnimation::pose_math::rotationMatrix(turn);
    frame();
    EXPECT_NEAR(std::atan2(matrices_[4].m[0][1], matrices_[4].m[0][0]), 0.4f, 1e-5f);
}

TEST_F(HelperBones, PlacesABoneAtTheScaledDistance) {
    const NhbNode aim = aimNode({nhbBone(1), nhbBone(2), 0, nhbBone(3), nhbBone(1), 0, 0, 0});
    std::vector<uint8_t> bytes =
        datatool::writeHelperBoneData(helperSource({aim, offsetNode(nhbBone(3), {nhbBone(3)})}));
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    // The hand stands 3 from the arm (bind length 1): the helper (bind length 1) goes 3 from the arm.
    matrices_[2].m[3][1] = 4.0f;
    ASSERT_EQ(manager_.beginFrame(matrices_.data()), status::kOk);
    ASSERT_EQ(manager_.evaluate(), status::kOk);
    manager_.placeBoneAtScaledDistance(3, 1, 2);
    manager_.writeBack();
    EXPECT_NEAR(translationOf(matrices_[3]).y, 4.0f, 1e-5f);
}

// The angle about Z of a matrix's X row.
float turnAboutZ(const vgMatrix44& m) {
    return std::atan2(m.m[0][1], m.m[0][0]);
}

// A turn about Z by angle at the translation of m.
vgMatrix44 turnedAboutZ(const vgMatrix44& m, float angle) {
    vgMatrix44 turned =
        kvAnimation::pose_math::rotationMatrix({0, 0, std::sin(angle / 2), std::cos(angle / 2)});
    for (int c = 0; c < 4; ++c) turned.m[3][c] = m.m[3][c];
    return turned;
}

// Nodes keep their last inputs and results, bones the rotation of their last rows: every frame must
// still follow what changed since, wherever it came from.
TEST_F(HelperBones, NodeReadingABoneAnEarlierNodeWroteFollowsItAcrossFrames) {
    std::vector<uint8_t> bytes = datatool::writeHelperBoneData(
        helperSource({offsetNode(nhbBone(2), {nhbBone(3)}), offsetNode(nhbBone(3), {nhbBone(4)})}));
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    const vgMatrix44 hand = matrices_[2];
    for (float angle : {0.5f, 0.3f, 0.5f, 0.3f}) {
        SCOPED_TRACE(angle);
        matrices_[2] = angle == 0.5f ? hand : turnedAboutZ(hand, angle);
        frame();
        EXPECT_NEAR(turnAboutZ(matrices_[3]), angle, 1e-5f);
        EXPECT_NEAR(turnAboutZ(matrices_[4]), angle, 1e-5f);
        EXPECT_NEAR(translationOf(matrices_[4]).x, 1.0f, 1e-6f);
    }
}

TEST_F(HelperBones, RegisterReadBeforeItsWriteCarriesLastFramesValue) {
    // Registers start at zero: the helper takes the rotation matrix of the zero quaternion at first.
    std::vector<uint8_t> bytes = datatool::writeHelperBoneData(
        helperSource({offsetNode(nhbRegister(5), {nhbBone(3)}), offsetNode(nhbBone(2), {nhbRegister(5)})}));
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    const vgMatrix44 hand = matrices_[2];
    frame();
    EXPECT_NEAR(turnAboutZ(matrices_[3]), 0.0f, 1e-6f);
    matrices_[2] = turnedAboutZ(hand, 0.3f);
    const float expected[] = {0.5f, 0.3f, 0.3f};
    for (float angle : expected) {
        frame();
        EXPECT_NEAR(turnAboutZ(matrices_[3]), angle, 1e-5f);
    }
}

TEST_F(HelperBones, HelperReadOnlyForItsTranslationIsRebuiltFromItsCurrentMatrix) {
    // An aim node reads the second helper's translation alone; the write-back rebuilds that helper
    // from its own matrix every frame, whatever its rows became.
    std::vector<uint8_t> bytes = datatool::writeHelperBoneData(
        helperSource({aimNode({nhbBone(4), nhbBone(2), 0, nhbBone(1), nhbBone(2), 0, 0, 0})}));
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    for (float angle : {0.0f, 0.7f, 0.7f, -0.2f}) {
        SCOPED_TRACE(angle);
        vgMatrix44 helper = turnedAboutZ(matrices_[4], angle);
        for (int c = 0; c < 3; ++c) helper.m[1][c] *= 2.0f;  // and twice as long along Y
        matrices_[4] = helper;
        frame();
        EXPECT_TRUE(matricesNear(matrices_[4], helper, 1e-5f));
    }
}

TEST_F(HelperBones, BoneValueScaleIsEachRowsLengthAndRotationThatOfTheUnitRows) {
    // The hand's rows as rotations scaled row by row; the lengths are exact in floats. Frames in a row
    // on the same bone, so the rows kept from the frame before must give way to the new ones.
    struct Case {
        const char* name;
        float rows[3][4];
        float scale[3];
        float rotation[4];
    };
    const float half = std::sqrt(0.5f);
    const Case cases[] = {
        {"quarter turn about z, 2 4 0.5", {{0, 2, 0, 0}, {-4, 0, 0, 0}, {0, 0, 0.5f, 0}}, {2, 4, 0.5f}, {0, 0, half, half}},
        {"cos 0.6 about z, 5 10 1", {{3, 4, 0, 0}, {-8, 6, 0, 0}, {0, 0, 1, 0}}, {5, 10, 1},
         {0, 0, std::sqrt(0.2f), std::sqrt(0.8f)}},
        {"quarter turn about x, 1 2 3", {{1, 0, 0, 0}, {0, 0, 2, 0}, {0, -3, 0, 0}}, {1, 2, 3}, {half, 0, 0, half}},
        {"quarter turn about z again", {{0, 2, 0, 0}, {-4, 0, 0, 0}, {0, 0, 0.5f, 0}}, {2, 4, 0.5f}, {0, 0, half, half}},
    };
    std::vector<uint8_t> bytes =
        datatool::writeHelperBoneData(helperSource({offsetNode(nhbBone(2), {nhbRegister(0)})}));
    ASSERT_EQ(manager_.load(bytes.data(), bytes.size()), status::kOk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 4; ++j) matrices_[2].m[i][j] = c.rows[i][j];
        }
        frame();
        const CHelperBoneManagerSample::BoneValue& hand = manager_.getValues()[2];
        EXPECT_EQ(hand.scale.x, c.scale[0]);
        EXPECT_EQ(hand.scale.y, c.scale[1]);
        EXPECT_EQ(hand.scale.z, c.scale[2]);
        const float* q = &hand.rotation.x;
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(q[k], c.rotation[k], 1e-6f) << k;
    }
}

TEST_F(HelperBones, NewNodeListReplacesThePlannedOne) {
    std::vector<uint8_t> first =
        datatool::writeHelperBoneData(helperSource({offsetNode(nhbBone(2), {nhbBone(3)})}));
    ASSERT_EQ(manager_.load(first.data(), first.size()), status::kOk);
    frame();
    EXPECT_NEAR(turnAboutZ(matrices_[3]), 0.5f, 1e-5f);
    // The arm is not turned.
    std::vector<uint8_t> second =
        datatool::writeHelperBoneData(helperSource({offsetNode(nhbBone(1), {nhbBone(3)})}));
    ASSERT_EQ(manager_.load(second.data(), second.size()), status::kOk);
    first.assign(first.size(), 0xEE);  // nothing may read the old block any more
    frame();
    EXPECT_NEAR(turnAboutZ(matrices_[3]), 0.0f, 1e-6f);
}

struct RefusedCase {
    const char* name;
    void (*damage)(NhbSource&);
    uint32_t expected;
};

class HelperBoneRefusal : public HelperBones, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(HelperBoneRefusal, LeavesBlockAndManagerAsTheyWere) {
    std::vector<uint8_t> good =
        datatool::writeHelperBoneData(helperSource({offsetNode(nhbBone(2), {nhbBone(3)})}));
    ASSERT_EQ(manager_.load(good.data(), good.size()), status::kOk);
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian);
        NhbSource source = helperSource(
            {offsetNode(nhbBone(2), {nhbBone(3)}), offsetNode(nhbBone(1), {nhbBone(4)})}, bigEndian);
        GetParam().damage(source);
        std::vector<uint8_t> bytes = datatool::writeHelperBoneData(source);
        const std::vector<uint8_t> given = bytes;
        EXPECT_EQ(manager_.load(bytes.data(), bytes.size()), GetParam().expected);
        EXPECT_EQ(bytes, given);
        EXPECT_EQ(manager_.getIdCount(), 5u);  // still the good block
        frame();
        EXPECT_NEAR(translationOf(matrices_[3]).y, 2.0f, 1e-6f);
    }
    EXPECT_EQ(manager_.load(nullptr, 0), status::kBadArgument);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HelperBoneRefusal,
    ::testing::Values(
        RefusedCase{"badMagic", [](NhbSource& s) { s.magic = 0x12345678; }, status::kHelperBadMagic},
        RefusedCase{"cutInHeader", [](NhbSource& s) { s.truncateTo = 20; }, status::kCorruptBlock},
        RefusedCase{"cutInIdTable", [](NhbSource& s) { s.truncateTo = 300; }, status::kCorruptBlock},
        RefusedCase{"noEndRecord", [](NhbSource& s) { s.noEndRecord = true; }, status::kCorruptBlock},
        RefusedCase{"sectionPastEnd", [](NhbSource& s) { s.sectionSize = 0x7FFFFFF0; },
                    status::kCorruptBlock},
        RefusedCase{"recordTooSmall", [](NhbSource& s) { s.firstRecordSize = 8; }, status::kCorruptBlock},
        RefusedCase{"recordPastSection", [](NhbSource& s) { s.firstRecordSize = 4000; },
                    status::kCorruptBlock},
        RefusedCase{"parametersOutside", [](NhbSource& s) { s.firstParameterOffset = 0xFFFFFFF0; },
                    status::kCorruptBlock},
        // Off a word boundary the byte-order conversion would change the offsets read.
        RefusedCase{"parametersUnaligned", [](NhbSource& s) { s.firstParameterOffset = 18; },
                    status::kCorruptBlock},
        RefusedCase{"idTableOddSize", [](NhbSource& s) { s.idTableSize = 23; }, status::kCorruptBlock},
        RefusedCase{"idTablePastEnd", [](NhbSource& s) { s.idTableSize = 4096; }, status::kCorruptBlock},
        RefusedCase{"bonePositionOutOfRange", [](NhbSource& s) { s.nodes[1].inputs[0] = nhbBone(5); },
                    status::kCorruptBlock},
        RefusedCase{"registerOutOfRange", [](NhbSource& s) { s.nodes[1].targets0[0] = nhbRegister(80); },
                    status::kCorruptBlock}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
