// Swing bones: the "SWB " data in both byte orders, chains and links, and the swing step's rules
// (the blend with the animation, the bind pose when switched off, the floor and the angle limits).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "model_bone_data_fixture.h"
#include "pose_fixture.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/pose_math.h"
#include "presentation/anim/pose_output_ex.h"
#include "tools/datatool/swb_writer.h"

namespace {

using namespace anim_test;
using datatool::SwbRecord;
using datatool::SwbSource;
using kvAnimation::CPoseOutputEx;
using kvAnimation::CSwingBone;
namespace pm = kvAnimation::pose_math;
namespace status = kvAnimation::anim_status;

// Ninety degrees in radians. As a turn about Y it takes a bone's +X axis to -Z, so children offset
// along X end up behind the head.
constexpr float kQuarter = std::numbers::pi_v<float> / 2;

// 0 root, 1 head at height h, 2 a ball around the head (group 3), then two hair chains pointing
// back along -Z: 3-5 and 6-7. Ids 100 + index.
VbnSource hairSkeleton(float height = 1.0f) {
    // With the head at height 1, hair_0 stands at (0, 1, -0.1), hair_1 at (0, 1, -0.2) and hair_2
    // at (0, 1, -0.3). The side chain starts at (0.1, 1, -0.1). The second argument of bone is the
    // index of its parent, so a parent has to come earlier in the list.
    VbnSource source =
        skeleton({bone("root", kRoot), bone("head", 0, {0, height, 0}),
                  bone("ball__shit", 1, {0, 0, 0}, {0, 0, 0}, {0.1f, 0.1f, 0.1f}),
                  bone("hair_0", 1, {0, 0, -0.1f}, {0, kQuarter, 0}), bone("hair_1", 3, {0.1f, 0, 0}),
                  bone("hair_2", 4, {0.1f, 0, 0}), bone("side_0", 1, {0.1f, 0, -0.1f}, {0, kQuarter, 0}),
                  bone("side_1", 6, {0.1f, 0, 0})});
    // Starts at 2 so that the root and the head stay out of group 3: the swing bones need a parent
    // that is placed before their own group is updated.
    for (size_t b = 2; b < source.bones.size(); ++b) source.bones[b].group = 3;
    return source;
}

SwbRecord hair(uint32_t id, float force = 100.0f) {
    SwbRecord r;
    // Records name bones and shapes by id, not by index: id 103 is bone 3, and shape id 102 below
    // is the ball, bone 2. The length of 0.1 matches the spacing of the hair bones in
    // hairSkeleton.
    r.boneId = id;
    r.force = force;
    r.forceKinds = {1, 4};
    r.forceScales = {100.0f, 0.0f};
    r.retention = 90.0f;
    r.shapeIds[0] = 102;
    r.length = 0.1f;
    r.radius = 0.01f;
    return r;
}

SwbSource hairData(bool bigEndian = false) {
    SwbSource source;
    source.bigEndian = bigEndian;
    // Five records for bones 3 to 7 in that order, so swing bone k stands on bone 3 + k. The tests
    // use both numberings: getSwingBone takes k, the setters on the output take the bone index.
    for (uint32_t id = 103; id <= 107; ++id) source.records.push_back(hair(id));
    return source;
}

class SwingBones : public LibraryHeapTest {
protected:
    void SetUp() override {
        LibraryHeapTest::SetUp();
        // The optional puts off building the output until the library heap is up; a plain member
        // would be built together with the fixture, before SetUp runs.
        output_.emplace();
    }
    // Objects on the library heap go before it does.
    void TearDown() override {
        output_.reset();
        LibraryHeapTest::TearDown();
    }
    void build(const VbnSource& skeleton) {
        data_ = std::make_unique<BuiltBoneData>(skeleton);
        ASSERT_EQ(output_->setup(data_->get(), 1.0f), status::kOk);
        // One matrix per bone. The update calls get only a pointer and no count, so build has to
        // run before step.
        matrices_.assign(data_->data->getBoneCount(), vgMatrix44{});
    }
    uint32_t load(const SwbSource& source) {
        // The bytes go into a member so that they are still there after the call returns, while
        // the swing bones made from them are in use.
        bytes_ = datatool::writeSwingBoneData(source);
        return output_->loadSwingBoneData(bytes_.data(), bytes_.size());
    }
    // A stick of length 0.5 swinging from a head one unit above the root, no retention, within the
    // angle limits given (degrees), reset to its bind pose by the first step.
    uint32_t loadStick(std::array<float, 2> pitch, std::array<float, 2> yaw = {-180.0f, 180.0f}) {
        // The stick shares the head's origin and has no rotation of its own, so in its bind pose
        // it points along +X and its far end is at (0.5, 1, 0). The angle tests measure pitch and
        // yaw from that direction.
        build(skeleton({bone("root", kRoot), bone("head", 0, {0, 1, 0}),
                        bone("stick", 1, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 3)}));
        SwbSource source;
        SwbRecord r;
        r.boneId = 102;
        r.retention = 0.0f;
        r.pitch = pitch;
        r.yaw = yaw;
        r.length = 0.5f;
        source.records = {r};
        return load(source);
    }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Group 0 places the head and group 3 then swings the hair under it. In the other
            // order the hair would hang from where the head was a step ago.
            ASSERT_EQ(output_->updateGroup0(matrices_.data(), nullptr), status::kOk);
            ASSERT_EQ(output_->updateGroup3(matrices_.data()), status::kOk);
        }
    }
    // The matrix of a bone in its bind pose relative to its parent as it stands.
    vgMatrix44 bindUnderParent(uint32_t bone) const {
        vgMatrix44 local;
        data_->data->getLocalMatrix(bone, &local);
        // Local comes first and parent second, because points are row vectors here with the
        // translation in row 3. The parent is read from the matrices of the latest step, so the
        // result follows a parent that has moved.
        return kvAnimation::multiplyMatrix44(&local, &matrices_[data_->data->getParent(bone)]);
    }

    std::unique_ptr<BuiltBoneData> data_;
    std::optional<CPoseOutputEx> output_;
    std::vector<vgMatrix44> matrices_;
    std::vector<uint8_t> bytes_;
};

TEST_F(SwingBones, ReversedFileIsConvertedOnceAndThenReadAsNative) {
    build(hairSkeleton());
    bytes_ = datatool::writeSwingBoneData(hairData(true));
    uint32_t first;
    std::memcpy(&first, bytes_.data(), 4);
    // Data in this machine's order begins with the value 0x53574220. The reversed file reads as
    // 0x20425753, the same four bytes back to front, which shows that the load below really has
    // something to convert.
    ASSERT_EQ(first, 0x20425753u);
    ASSERT_EQ(output_->loadSwingBoneData(bytes_.data(), bytes_.size()), status::kOk);
    // The load rewrites the caller's buffer itself: it now equals the same data written in native
    // order. The second load therefore has to recognise it as native, since swapping again would
    // turn the fields back.
    EXPECT_EQ(bytes_, datatool::writeSwingBoneData(hairData(false)));
    EXPECT_EQ(output_->getSwingBones().getSwingCount(), 5u);
    ASSERT_EQ(output_->loadSwingBoneData(bytes_.data(), bytes_.size()), status::kOk);
    EXPECT_EQ(output_->getSwingBones().getSwingCount(), 5u);
    EXPECT_EQ(output_->getSwingBones().getSwingBone(0)->slotCount, 1u);  // the ball
    EXPECT_EQ(output_->getSwingBones().getSwingBone(0)->bone, 3u);
}

TEST_F(SwingBones, LinkedChainsMergeAndTheFreedIdStillCounts) {
    build(hairSkeleton());
    ASSERT_EQ(load(hairData()), status::kOk);
    // Bones 3 to 5 form the first chain and 6 to 7 the second, following the parents in the
    // skeleton without a link in the data.
    EXPECT_EQ(output_->getSwingBones().getChainCount(), 2u);
    EXPECT_EQ(output_->getSwingBones().getChain(0)->count, 3u);
    EXPECT_EQ(output_->getSwingBones().getChain(1)->count, 2u);

    SwbSource linked = hairData();
    linked.records[1].linkIds[2] = 107;  // hair_1 to side_1, in the third slot: the gap closes
    ASSERT_EQ(load(linked), status::kOk);
    // The link joins the two chains into chain 0 with 3 + 2 = 5 bones. Chain 1 stays in the count
    // with nothing in it, so code that walks the chains has to accept a count of 0.
    EXPECT_EQ(output_->getSwingBones().getChainCount(), 2u);
    EXPECT_EQ(output_->getSwingBones().getChain(0)->count, 5u);
    EXPECT_EQ(output_->getSwingBones().getChain(1)->count, 0u);
    const CSwingBone* hair1 = output_->getSwingBones().getSwingBone(1);
    // Only the third link slot was filled, yet the link is found at index 0: the links in use are
    // packed to the front and linkCount tells how many there are. Id 107 is swing bone 4.
    ASSERT_EQ(hair1->linkCount, 1u);
    EXPECT_EQ(hair1->links[0].swing, output_->getSwingBones().getSwingBone(4));
}

TEST_F(SwingBones, AnimationWeightChoosesBetweenAnimatedAndSimulated) {
    build(hairSkeleton());
    ASSERT_EQ(load(hairData()), status::kOk);
    // Following stays switched on for both halves of the test, so the weight is the one input that
    // changes between them.
    output_->setSwingFollowsAnimation(1);
    // The animated pose turns the hair down; the simulation pulls it under gravity.
    for (uint32_t b = 3; b <= 7; ++b) {
        kvAnimation::eulerToQuaternion(&output_->getEntries()[b].rotation, 0.3f, kQuarter, 0.2f);
        output_->setSwingBoneAnimationWeight(b, 1.0f);
    }
    step(5);
    // The reference is a plain pose output with no swing data. Given the same five rotations, its
    // group 3 is the animation alone, which is what weight 1 has to reproduce.
    kvAnimation::CPoseOutput animated;
    ASSERT_EQ(animated.setup(data_->get(), 1.0f), status::kOk);
    for (uint32_t b = 3; b <= 7; ++b) animated.getEntries()[b].rotation = output_->getEntries()[b].rotation;
    std::vector<vgMatrix44> expected(matrices_.size());
    ASSERT_EQ(animated.updateGroup0(expected.data(), nullptr), status::kOk);
    ASSERT_EQ(animated.updateGroup3(expected.data()), status::kOk);
    for (uint32_t b = 3; b <= 7; ++b) EXPECT_TRUE(matricesNear(matrices_[b], expected[b], 2e-5f)) << b;

    for (uint32_t b = 3; b <= 7; ++b) output_->setSwingBoneAnimationWeight(b, 0.0f);
    step(5);
    const kvAnimation::CSwingBoneSet& swing = output_->getSwingBones();
    for (uint32_t k = 0; k < 5; ++k) {
        const uint32_t b = 3 + k;
        // The simulated local matrix is put under the parent's final matrix, not a simulated one,
        // so an error in a parent would not be hidden in its child.
        const vgMatrix44 simulated = kvAnimation::multiplyMatrix44(&swing.getSimulatedLocals()[k],
                                                                   &matrices_[data_->data->getParent(b)]);
        EXPECT_TRUE(matricesNear(matrices_[b], simulated, 2e-5f)) << b;
        // Shows that the two ends of the blend really differ. If the simulation happened to match
        // the animation, the checks at weight 1 and weight 0 would both pass without the weight
        // having any effect.
        EXPECT_FALSE(matricesNear(matrices_[b], expected[b], 1e-3f)) << b;
    }
}

TEST_F(SwingBones, SwitchedOffTheyHoldTheBindPoseUnderTheirParents) {
    build(hairSkeleton());
    ASSERT_EQ(load(hairData()), status::kOk);
    // Thirty steps let the hair fall away from its bind pose first; otherwise the comparison below
    // would hold even if switching off did nothing.
    step(30);
    output_->setSwingEnabled(0);
    // Switching the swing bones off also makes the group 3 result stale, so it has to be updated
    // again before it is used.
    EXPECT_FALSE(output_->isGroup3Ready());
    step(3);
    for (uint32_t b = 3; b <= 7; ++b) EXPECT_TRUE(matricesNear(matrices_[b], bindUnderParent(b), 1e-5f)) << b;
}

TEST_F(SwingBones, GravityNeverTakesAPointBelowTheFloor) {
    // The head at 0.12: the hair, 0.2 long, would hang through the floor.
    build(hairSkeleton(0.12f));
    SwbSource source = hairData();
    // Thirty times the force that hair gives by default, to drive the points hard against the
    // floor at y = 0. Each step is looked at by itself, since a dip that recovers would not show
    // at the end.
    for (SwbRecord& r : source.records) r.force = 3000.0f;
    ASSERT_EQ(load(source), status::kOk);
    for (int i = 0; i < 200; ++i) {
        step();
        for (uint32_t k = 0; k < 5; ++k) {
            ASSERT_GE(output_->getSwingBones().getSwingBone(k)->position.y, 0.0f)
                << "step " << i << " bone " << k;
        }
    }
    EXPECT_TRUE(allFinite(matrices_.data(), static_cast<uint32_t>(matrices_.size())));
}

TEST_F(SwingBones, PointBeyondTheMaximumPitchReturnsOntoItAtTheSameDistance) {
    ASSERT_EQ(loadStick({-30.0f, 30.0f}), status::kOk);
    step();  // the first step resets the bone to its bind pose
    const float pitch = 60.0f * std::numbers::pi_v<float> / 180.0f;
    // The point is put at 60 degrees, at (0.25, 1, -0.433), twice the limit. It has to come back
    // to 30 degrees at (0.433, 1, -0.25), still 0.5 from the head. The first argument is bone
    // index 2, which is swing bone 0.
    output_->setSwingBonePosition(2, {0.5f * std::cos(pitch), 1.0f, -0.5f * std::sin(pitch), 1.0f});
    // The velocity is cleared so that no motion from the step before adds to the correction.
    output_->setSwingBoneVelocity(2, {0, 0, 0, 1});
    step();
    const vgVector p = output_->getSwingBones().getSwingBone(0)->position;
    const float limit = 30.0f * std::numbers::pi_v<float> / 180.0f;
    EXPECT_NEAR(p.x, 0.5f * std::cos(limit), 1e-5f);
    EXPECT_NEAR(p.y, 1.0f, 1e-5f);
    EXPECT_NEAR(p.z, -0.5f * std::sin(limit), 1e-5f);
    // The bone points at it.
    EXPECT_NEAR(matrices_[2].m[0][2], -std::sin(limit), 1e-5f);
}

struct AngleCase {
    // Becomes part of the test name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    float pitch, yaw;                  // where the point is put, degrees in the bind frame
    float expectedPitch, expectedYaw;  // where it is after the step
};

class SwingAngleLimits : public SwingBones, public ::testing::WithParamInterface<AngleCase> {};

// Limits as wide as the game's (pitch within 80 degrees, yaw within 170): points steep off the bone's
// plane or behind it stay where they are up to the limits and are brought back onto them past.
TEST_P(SwingAngleLimits, PointKeepsItsAnglesUpToTheLimitsAndReturnsOntoThemPast) {
    const AngleCase& c = GetParam();
    ASSERT_EQ(loadStick({-80.0f, 80.0f}, {-170.0f, 170.0f}), status::kOk);
    step();
    auto at = [](float pitch, float yaw) {
        const float p = pitch * std::numbers::pi_v<float> / 180.0f, w = yaw * std::numbers::pi_v<float> / 180.0f;
        // The inverse of the angle measurement: pitch turns from +X towards -Z, yaw from +X
        // towards +Y. For pitch 80 and yaw 10 this gives about (0.086, 1.015, -0.492), where the
        // case put at pitch 85 has to land.
        return vgVector{0.5f * std::cos(p) * std::cos(w), 1.0f + 0.5f * std::cos(p) * std::sin(w),
                        -0.5f * std::sin(p), 1.0f};
    };
    output_->setSwingBonePosition(2, at(c.pitch, c.yaw));
    output_->setSwingBoneVelocity(2, {0, 0, 0, 1});
    step();
    const vgVector p = output_->getSwingBones().getSwingBone(0)->position;
    const vgVector expected = at(c.expectedPitch, c.expectedYaw);
    EXPECT_NEAR(p.x, expected.x, 1e-5f);
    EXPECT_NEAR(p.y, expected.y, 1e-5f);
    EXPECT_NEAR(p.z, expected.z, 1e-5f);
}

// The two angles are limited separately: 85 and 10 become 80 and 10, while 83 and 174 become 80
// and 170. The sign of the yaw is kept, so -176 returns to -170 and does not cross behind the bone
// to 170.
INSTANTIATE_TEST_SUITE_P(
    GameLimits, SwingAngleLimits,
    ::testing::Values(AngleCase{"ahead", 10.0f, 20.0f, 10.0f, 20.0f},
                      AngleCase{"steepUp", 75.0f, 30.0f, 75.0f, 30.0f},
                      AngleCase{"steepDown", -78.0f, -40.0f, -78.0f, -40.0f},
                      AngleCase{"pastThePitch", 85.0f, 10.0f, 80.0f, 10.0f},
                      AngleCase{"pastThePitchBelow", -84.0f, -10.0f, -80.0f, -10.0f},
                      AngleCase{"behind", 20.0f, 160.0f, 20.0f, 160.0f},
                      AngleCase{"behindOtherSide", -30.0f, -165.0f, -30.0f, -165.0f},
                      AngleCase{"pastTheYaw", 0.0f, 175.0f, 0.0f, 170.0f},
                      AngleCase{"pastTheYawOtherSide", 10.0f, -176.0f, 10.0f, -170.0f},
                      AngleCase{"steepAndBehind", 70.0f, 150.0f, 70.0f, 150.0f},
                      AngleCase{"steepPastBothBehind", 83.0f, 174.0f, 80.0f, 170.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct FollowCase {
    const char* name;
    // The switch for following the animation and the weight vary separately, since a bone may
    // follow with weight 0 and still be wholly simulated.
    uint8_t follows;
    float weight;
};

class SwingUnderMovingHead : public SwingBones, public ::testing::WithParamInterface<FollowCase> {};

// The step keeps the frame and inverse of a parent no swing bone moves (here the head, shared by both
// chains): a head that moves between steps must move both roots along with it.
TEST_P(SwingUnderMovingHead, RootsStayOnTheHeadAsItMoves) {
    const FollowCase& c = GetParam();
    build(hairSkeleton());
    ASSERT_EQ(load(hairData()), status::kOk);
    output_->setSwingFollowsAnimation(c.follows);
    for (const uint32_t b : {3u, 6u}) output_->setSwingBoneAnimationWeight(b, c.weight);
    // Four places for twelve steps, so each comes up three times, with a different head rotation
    // because the angles keep growing with i.
    const vgVector places[] = {{0, 1, 0, 1}, {0.5f, 1.2f, 0, 1}, {-0.3f, 0.8f, 0.4f, 1}, {0, 1.5f, -0.6f, 1}};
    for (int i = 0; i < 12; ++i) {
        output_->getEntries()[1].translation = places[i % 4];
        kvAnimation::eulerToQuaternion(&output_->getEntries()[1].rotation, 0.1f * i, -0.2f * i, 0.05f * i);
        step();
        for (const uint32_t b : {3u, 6u}) {
            vgMatrix44 local;
            data_->data->getLocalMatrix(b, &local);
            // A chain's root keeps its bind offset from the head whatever the weight, so only its
            // position is compared; its direction differs between the cases. With the head's frame
            // left from the step before, the move from (0, 1, 0) to (0.5, 1.2, 0) would leave the
            // roots behind.
            const vgVector expected = pm::transformPoint(pm::row(local, 3), matrices_[1]);
            const vgVector actual = translationOf(matrices_[b]);
            EXPECT_NEAR(actual.x, expected.x, 1e-5f) << "step " << i << " bone " << b;
            EXPECT_NEAR(actual.y, expected.y, 1e-5f) << "step " << i << " bone " << b;
            EXPECT_NEAR(actual.z, expected.z, 1e-5f) << "step " << i << " bone " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Weights, SwingUnderMovingHead,
                         ::testing::Values(FollowCase{"simulated", 0, 0.0f}, FollowCase{"animated", 1, 1.0f},
                                           FollowCase{"halfway", 1, 0.5f},
                                           FollowCase{"followingButSimulated", 1, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwingBones, PerBoneOperationsFindNothingWithoutASwingBone) {
    build(hairSkeleton());
    ASSERT_EQ(load(hairData()), status::kOk);
    output_->setSwingBoneFollowsAnimation(4, 1);
    EXPECT_TRUE(output_->isSwingBoneFollowingAnimation(4));
    // Bone 1 is the head and bone 2 the ball. Neither has a swing record, so the question is
    // answered with false and is not an error.
    EXPECT_FALSE(output_->isSwingBoneFollowingAnimation(1));
    EXPECT_FALSE(output_->isSwingBoneFollowingAnimation(2));
    output_->setSwingTimeScale(0.5f);
    EXPECT_FLOAT_EQ(output_->getSwingBones().getSwingBone(0)->timeScale, 0.5f);
    // A load leaves a reset to be done by the first step, so a time scale set between the load and
    // that step does not last.
    step(2);  // a reset brings it back to 1
    EXPECT_FLOAT_EQ(output_->getSwingBones().getSwingBone(0)->timeScale, 1.0f);
}

struct SwingFault {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*damage)(SwbSource&);
    uint32_t expected;
};

class SwingRefusal : public SwingBones, public ::testing::WithParamInterface<SwingFault> {};

TEST_P(SwingRefusal, KeepsTheBytesAndThePreviousSwingBones) {
    build(hairSkeleton());
    std::vector<uint8_t> good = datatool::writeSwingBoneData(hairData());
    ASSERT_EQ(output_->loadSwingBoneData(good.data(), good.size()), status::kOk);
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian);
        SwbSource source = hairData(bigEndian);
        // Two records are left, so a set wrongly replaced would count 2 and not the 5 of the good
        // load. The sizes in the cutRecord case also rely on there being a second record.
        source.records.resize(2);
        GetParam().damage(source);
        std::vector<uint8_t> bytes = datatool::writeSwingBoneData(source);
        // Refused data has to stay as it was given. For the reversed order this means that the
        // checks come before the conversion, or that the conversion is undone.
        const std::vector<uint8_t> given = bytes;
        EXPECT_EQ(output_->loadSwingBoneData(bytes.data(), bytes.size()), GetParam().expected);
        EXPECT_EQ(bytes, given);
        EXPECT_EQ(output_->getSwingBones().getSwingCount(), 5u);
        // The earlier swing bones have to be usable after the refusal, not just counted.
        step();
    }
}

// The 12 bytes are the header and the 108 one record, so cutRecord ends 50 bytes into the second
// record. The count 0x40000000 times 108 is 27 times 2^32, which is 0 in 32 bits, so a size worked
// out in 32 bits would pass the length check.
INSTANTIATE_TEST_SUITE_P(
    Faults, SwingRefusal,
    ::testing::Values(
        SwingFault{"badMagic", [](SwbSource& s) { s.magic = 0x53574221; }, status::kSwingBadMagic},
        SwingFault{"badVersion", [](SwbSource& s) { s.version = 0x00010001; }, status::kSwingBadVersion},
        SwingFault{"cutRecord", [](SwbSource& s) { s.truncateTo = 12 + 108 + 50; }, status::kCorruptBlock},
        SwingFault{"cutHeader", [](SwbSource& s) { s.truncateTo = 10; }, status::kCorruptBlock},
        SwingFault{"countPastEnd", [](SwbSource& s) { s.recordCount = 0x40000000; }, status::kCorruptBlock},
        SwingFault{"notANumber",
                   [](SwbSource& s) { s.records[1].length = std::numeric_limits<float>::quiet_NaN(); },
                   status::kCorruptBlock}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwingBones, LoadWithoutRoomKeepsThePreviousSwingBones) {
    build(hairSkeleton());
    ASSERT_EQ(load(hairData()), status::kOk);
    SwbSource fewer = hairData();
    fewer.records.resize(3);
    std::vector<uint8_t> bytes = datatool::writeSwingBoneData(fewer);
    // Made after the bytes are written, so that only the load runs short of memory. The new set
    // has to be built before the old one is given up, or the count of 5 could not survive.
    const HeapExhaustion exhausted;
    EXPECT_EQ(output_->loadSwingBoneData(bytes.data(), bytes.size()), status::kNoMemory);
    EXPECT_EQ(output_->getSwingBones().getSwingCount(), 5u);
}

}  // namespace
