/*
 * Applies mirror tables to a nine-bone pose and compares the entries with reflected values. A
 * table holds single entries, which reflect one bone in place, and pair entries, which exchange
 * two bones' reflected transforms; flags choose translation, rotation and scale. The fixture
 * builds the library heap, the bone data and the pose in that order and takes them down in
 * reverse. Tables come either from explicit lists or from bone names, and the cases also cover
 * ranges, bad entries, bad arguments and a full heap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model_bone_data_fixture.h"
#include "presentation/anim/anim_math.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/pose.h"
#include "presentation/anim/pose_status.h"

namespace {

using anim_test::body;
using anim_test::bone;
using anim_test::BuiltBoneData;
using anim_test::kRoot;
using anim_test::skeleton;
using kvAnimation::CModelBoneData;
using kvAnimation::CPose;
using kvAnimation::MirrorPairEntry;
using kvAnimation::MirrorSingleEntry;
using kvAnimation::PoseEntry;
using kvAnimation::PoseMirrorTable;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;
namespace status = kvAnimation::pose_status;

constexpr uint32_t kAll =
    kvAnimation::kMirrorTranslation | kvAnimation::kMirrorRotation | kvAnimation::kMirrorExchangeScale;
constexpr uint32_t kNone = CModelBoneData::kNoBone;

// Owns a table for one case.
struct Table {
    PoseMirrorTable* table;
    // Entries are written in braces as axis, flags, bone for a single and axis, flags, boneA,
    // boneB for a pair. The vectors are parameters and end with the constructor, while the table
    // is used until the destructor.
    Table(std::vector<MirrorSingleEntry> singles, std::vector<MirrorPairEntry> pairs)
        : table(kvAnimation::createMirrorTable(singles.data(), static_cast<uint32_t>(singles.size()),
                                               pairs.data(), static_cast<uint32_t>(pairs.size()))) {}
    ~Table() { kvAnimation::destroyMirrorTable(table); }
};

class Mirror : public anim_test::LibraryHeapTest {
protected:
    void SetUp() override {
        // The heap has to exist before the bone data, which is unusable without heap room, and the
        // pose is then set up from that data.
        anim_test::LibraryHeapTest::SetUp();
        data_ = std::make_unique<BuiltBoneData>(body());
        ASSERT_EQ(pose_.setup(9, data_->get()), status::kOk);
        // Every bone off its bind pose, each differently.
        for (uint32_t i = 0; i < 9; ++i) {
            PoseEntry& e = pose_.getEntries()[i];
            // Starting at 1 keeps bone 0 off zero as well. Bone 2 gets f = 3: translation (3, 6,
            // 9), turns 0.3, -0.6 and 0.15, and scale x 4.
            const float f = static_cast<float>(i + 1);
            e.translation = {f, 2 * f, 3 * f, 1};
            kvAnimation::eulerToQuaternion(&e.rotation, 0.1f * f, -0.2f * f, 0.05f * f);
            e.scale = {1 + f, 1, 1, 1};
        }
    }
    void TearDown() override {
        // Members are destroyed after TearDown, when the heap is already finalized, so the pose
        // and then the data it was set up from are let go here first.
        pose_.release();
        data_.reset();
        anim_test::LibraryHeapTest::TearDown();
    }
    std::vector<PoseEntry> snapshot() const {
        return std::vector<PoseEntry>(pose_.getEntries(), pose_.getEntries() + pose_.getCount());
    }
    bool unchangedSince(const std::vector<PoseEntry>& before) const {
        // Compares bytes, not values, so even a zero that changed its sign counts as a change.
        return std::memcmp(before.data(), pose_.getEntries(), before.size() * sizeof(PoseEntry)) == 0;
    }
    const PoseEntry& entry(uint32_t i) const { return pose_.getEntries()[i]; }

    std::unique_ptr<BuiltBoneData> data_;
    CPose pose_;
};

// Compares component by component, so the negated quaternion, though it is the same rotation, does
// not pass.
void expectNearQuaternion(const vgQuaternion& a, const vgQuaternion& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-6f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-6f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-6f) << what;
    EXPECT_NEAR(a.w, b.w, 1e-6f) << what;
}

TEST_F(Mirror, EmptyTableChangesNothing) {
    const Table empty({}, {});
    const auto before = snapshot();
    EXPECT_EQ(kvAnimation::applyMirrorTable(pose_, empty.table, 0, 9), status::kOk);
    EXPECT_TRUE(unchangedSince(before));
}

TEST_F(Mirror, SingleBoneReflectsTranslationAcrossTheAxisPlane) {
    for (uint32_t axis = 0; axis < 3; ++axis) {
        // Set again on each pass, because the pass before has already negated one component.
        pose_.getEntries()[0].translation = {1, 2, 3, 1};
        const Table table({{axis, kvAnimation::kMirrorTranslation, 0}}, {});
        ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), status::kOk);
        float expected[3] = {1, 2, 3};
        // For axis 1 the expected translation is (1, -2, 3). A sign change is exact, so the checks
        // below need no tolerance.
        expected[axis] = -expected[axis];
        EXPECT_EQ(entry(0).translation.x, expected[0]) << axis;
        EXPECT_EQ(entry(0).translation.y, expected[1]) << axis;
        EXPECT_EQ(entry(0).translation.z, expected[2]) << axis;
    }
}

TEST_F(Mirror, SingleBoneAtItsBindRotationKeepsIt) {
    // Bone 2 binds at (0, 0.2, 0); on axis 0 only y and z of the relative rotation change sign.
    pose_.getEntries()[2].rotation = data_->get()->getBindRotation(2);
    // A copy, since applying the table writes to the entry it came from. At bind the relative
    // rotation is the identity, whose x, y and z are zero, so changing their signs has no effect.
    const vgQuaternion bind = entry(2).rotation;
    const Table table({{kvAnimation::kMirrorAxisX, kvAnimation::kMirrorRotation, 2}}, {});
    ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), status::kOk);
    expectNearQuaternion(entry(2).rotation, bind, "bind rotation");
}

TEST_F(Mirror, SingleBoneRotationIsReflectedAboutTheBindPose) {
    // At bind (0, 0.2, 0), a further turn about Y mirrors across the YZ plane into the opposite turn.
    vgQuaternion turned;
    // The turn is 0.5 in total: 0.2 from the bind and 0.3 beyond it. Only the part beyond the bind
    // is reflected, which gives 0.2 - 0.3 = -0.1 and not -0.5.
    kvAnimation::eulerToQuaternion(&turned, 0, 0.2f + 0.3f, 0);
    pose_.getEntries()[2].rotation = turned;
    const Table table({{kvAnimation::kMirrorAxisX, kvAnimation::kMirrorRotation, 2}}, {});
    ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), status::kOk);
    vgQuaternion expected;
    kvAnimation::eulerToQuaternion(&expected, 0, 0.2f - 0.3f, 0);
    expectNearQuaternion(entry(2).rotation, expected, "mirrored turn");
}

// Across a plane with normal n, a turn about n stays as it is and a turn about an axis in the plane
// becomes the opposite turn, for each of the three planes: on the root (identity bind) about every
// axis, and on the head (bound turned about y) about y beyond its bind.
TEST_F(Mirror, SingleBoneRotationIsReflectedAcrossEachPlane) {
    struct Case {
        uint32_t bone;
        float bind;  // the bone's bind turn about the turn axis
    };
    // Builds a rotation about a single axis; the other two angles stay zero, so the order in which
    // the three turns are combined does not matter.
    const auto turnAbout = [](uint32_t turnAxis, float angle) {
        float euler[3] = {0, 0, 0};
        euler[turnAxis] = angle;
        vgQuaternion q;
        kvAnimation::eulerToQuaternion(&q, euler[0], euler[1], euler[2]);
        return q;
    };
    for (uint32_t axis : {kvAnimation::kMirrorAxisX, kvAnimation::kMirrorAxisY, kvAnimation::kMirrorAxisZ}) {
        for (uint32_t turnAxis = 0; turnAxis < 3; ++turnAxis) {
            std::vector<Case> cases = {{0, 0.0f}};
            // The head's bind turn is about y, so it simply adds to a further turn about y. About
            // x or z the two would not combine into one angle, so those runs use the root alone.
            if (turnAxis == 1) cases.push_back({2, 0.2f});
            for (const Case& c : cases) {
                const std::string what = "plane " + std::to_string(axis) + ", turn about " +
                                         std::to_string(turnAxis) + ", bone " + std::to_string(c.bone);
                // Written afresh for each case, so nothing is carried over from an earlier mirror
                // of the same bone.
                pose_.getEntries()[c.bone].rotation = turnAbout(turnAxis, c.bind + 0.3f);
                const Table table({{axis, kvAnimation::kMirrorRotation, c.bone}}, {});
                ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), status::kOk);
                // With the head turned 0.5 about y, the plane of axis 1 keeps 0.2 + 0.3 = 0.5,
                // while the planes of axes 0 and 2 give 0.2 - 0.3 = -0.1.
                const float turn = axis == turnAxis ? 0.3f : -0.3f;
                expectNearQuaternion(entry(c.bone).rotation, turnAbout(turnAxis, c.bind + turn), what);
            }
        }
    }
}

// Bone 3 starts at (4, 8, 12) and bone 5 at (6, 12, 18). After one pass bone 3 is at (-6, 12, 18)
// and bone 5 at (-4, 8, 12), and their x scales 5 and 7 have changed places.
TEST_F(Mirror, PairExchangesReflectedTransformsAndTwiceGivesThePoseBack) {
    const auto before = snapshot();
    const Table table({}, {{kvAnimation::kMirrorAxisX, kAll, 3, 5}});
    ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), status::kOk);
    EXPECT_EQ(entry(3).translation.x, -before[5].translation.x);
    EXPECT_EQ(entry(3).translation.y, before[5].translation.y);
    EXPECT_EQ(entry(5).translation.x, -before[3].translation.x);
    EXPECT_EQ(entry(3).scale.x, before[5].scale.x);
    EXPECT_EQ(entry(5).scale.x, before[3].scale.x);
    // The second pass exchanges and negates again. Translation and scale must come back bit for
    // bit, while the rotations are compared within 1e-6.
    ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), status::kOk);
    for (uint32_t i : {3u, 5u}) {
        EXPECT_EQ(std::memcmp(&entry(i).translation, &before[i].translation, sizeof(vgVector)), 0) << i;
        EXPECT_EQ(std::memcmp(&entry(i).scale, &before[i].scale, sizeof(vgVector)), 0) << i;
        expectNearQuaternion(entry(i).rotation, before[i].rotation, "rotation " + std::to_string(i));
    }
}

TEST_F(Mirror, PairAtMirroredBindPosesSwapsIntoEachOthersBind) {
    // arm_L binds at z -0.4, arm_R at z +0.4: the bind pose is its own mirror image.
    pose_.setFromBind(data_->get(), 0, 9);
    const auto before = snapshot();
    const Table table({}, {{kvAnimation::kMirrorAxisX, kAll, 3, 5}});
    ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), status::kOk);
    for (uint32_t i : {3u, 5u}) {
        // The arms bind at x 0.3 and -0.3. Exchanging them and negating x gives each arm its own
        // translation again, and the opposite z turns do the same for the rotations.
        EXPECT_NEAR(entry(i).translation.x, before[i].translation.x, 1e-6f) << i;
        expectNearQuaternion(entry(i).rotation, before[i].rotation, "bind " + std::to_string(i));
    }
}

// A pair with one bone outside must not be half applied: bone 3 would then take over bone 6's
// transform while bone 6 kept it too.
TEST_F(Mirror, EntriesOutsideTheRangeAreSkippedWhole) {
    const auto before = snapshot();
    const Table table({{kvAnimation::kMirrorAxisX, kAll, 6}}, {{kvAnimation::kMirrorAxisX, kAll, 3, 6}});
    ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 5), status::kOk);  // bone 6 is outside
    EXPECT_TRUE(unchangedSince(before));
    // end is cut to the pose.
    const Table pairOnly({}, {{kvAnimation::kMirrorAxisX, kAll, 3, 6}});
    // An end of 100 on a nine-bone pose is accepted and cut, so bones 3 and 6 are both in range
    // and the pair is applied: bone 3 gets x = -7 from bone 6.
    ASSERT_EQ(kvAnimation::applyMirrorTable(pose_, pairOnly.table, 3, 100), status::kOk);
    EXPECT_EQ(entry(3).translation.x, -before[6].translation.x);
}

struct EntryErrorCase {
    const char* what;
    std::vector<MirrorSingleEntry> singles;
    std::vector<MirrorPairEntry> pairs;
    uint32_t expected;
};

TEST_F(Mirror, EntryErrorsAreReportedAndTheOthersStillApplied) {
    // Each case joins one faulty entry with a good single on bone 0. In the first and third the
    // faulty entry comes first in the list, so stopping at the first error would leave bone 0
    // unmirrored.
    const EntryErrorCase cases[] = {
        {"single without a bone", {{0, kAll, kNone}, {0, 1, 0}}, {}, status::kMirrorNoBone},
        {"pair without a bone", {{0, 1, 0}}, {{0, kAll, 3, kNone}}, status::kMirrorNoPairBone},
        {"single on a bad axis", {{3, kAll, 4}, {0, 1, 0}}, {}, status::kMirrorBadAxis},
    };
    for (const EntryErrorCase& c : cases) {
        // The good single turns x from 1 into -1, so it is set back before each case; otherwise
        // the next case would see +1.
        pose_.getEntries()[0].translation = {1, 2, 3, 1};
        const auto before = snapshot();
        const Table table(c.singles, c.pairs);
        EXPECT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), c.expected) << c.what;
        EXPECT_EQ(entry(0).translation.x, -1.0f) << c.what;  // the good single still applied
        // Bone 4 is named by the bad-axis single, which must leave its whole entry alone, scale
        // and rotation included.
        EXPECT_EQ(std::memcmp(&entry(4), &before[4], sizeof(PoseEntry)), 0) << c.what;
    }
}

// Unlike a single, a pair on an unknown axis still has something to do: translations and scales
// change places without a sign change, and the rotations stay where they are. The status reports
// the axis all the same.
TEST_F(Mirror, PairOnABadAxisExchangesTranslationsAsTheyAre) {
    const auto before = snapshot();
    const Table table({}, {{7, kAll, 3, 5}});
    EXPECT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 0, 9), status::kMirrorBadAxis);
    EXPECT_EQ(std::memcmp(&entry(3).translation, &before[5].translation, sizeof(vgVector)), 0);
    EXPECT_EQ(std::memcmp(&entry(5).translation, &before[3].translation, sizeof(vgVector)), 0);
    EXPECT_EQ(std::memcmp(&entry(3).rotation, &before[3].rotation, sizeof(vgQuaternion)), 0);
    EXPECT_EQ(std::memcmp(&entry(3).scale, &before[5].scale, sizeof(vgVector)), 0);
}

TEST_F(Mirror, BadArgumentsAreRefused) {
    const Table table({}, {});
    EXPECT_EQ(kvAnimation::applyMirrorTable(pose_, nullptr, 0, 9), status::kBadArgument);
    // A range whose start lies after its end is an error, not an empty range.
    EXPECT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 5, 4), status::kBadArgument);
    // The pose has bones 0 to 8, so a start of 9 is already past the last one. A too large end is
    // cut, but a too large start is refused.
    EXPECT_EQ(kvAnimation::applyMirrorTable(pose_, table.table, 9, 10), status::kBadArgument);
    // Never set up, so it has no entries and even the range from 0 to 1 has no bone to start on.
    CPose empty;
    EXPECT_EQ(kvAnimation::applyMirrorTable(empty, table.table, 0, 1), status::kBadArgument);
}

TEST_F(Mirror, TableByNamesPairsSidesAndReflectsTheRest) {
    const PoseMirrorTable* table = kvAnimation::buildMirrorTableByNames(*data_->get());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->pairCount, 2u);
    // The pairs come in the order of their lower bone: arm_L with arm_R, then hand_L with hand_R.
    EXPECT_EQ(table->pairs[0].boneA, 3u);
    EXPECT_EQ(table->pairs[0].boneB, 5u);
    EXPECT_EQ(table->pairs[1].boneA, 4u);
    EXPECT_EQ(table->pairs[1].boneB, 6u);
    EXPECT_EQ(table->pairs[0].flags, kAll);
    std::vector<uint32_t> singles;
    for (uint32_t i = 0; i < table->singleCount; ++i) singles.push_back(table->singles[i].bone);
    // The bones without a side, namely root, spine, head, helper and col, become singles in index
    // order.
    EXPECT_EQ(singles, (std::vector<uint32_t>{0, 1, 2, 7, 8}));
    // Ownership passes to the pose, so this case must not call destroyMirrorTable as well. The
    // cast is needed because the local pointer is const.
    pose_.attachMirrorTable(const_cast<PoseMirrorTable*>(table));  // the pose frees it
}

TEST_F(Mirror, SideTokensOfTheCommonNamingSchemesArePaired) {
    const BuiltBoneData data(skeleton({
        bone("root", kRoot), bone("L_foot", 0), bone("R_foot", 0), bone("leg.l", 0), bone("leg.r", 0),
        bone("Left_eye", 0), bone("Right_eye", 0), bone("ear_left_tip", 0), bone("ear_right_tip", 0),
        bone("Lamp", 0),                                          // a word, not a token
        bone("fin_L", 0),                                         // no counterpart
        bone("tail_R", 0), bone("tail_L", 0), bone("tail_L", 0),  // the second tail_L has no partner
    }));
    // The axis is passed explicitly here and must turn up in every pair.
    PoseMirrorTable* table = kvAnimation::buildMirrorTableByNames(*data.get(), kvAnimation::kMirrorAxisZ);
    ASSERT_NE(table, nullptr);
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    for (uint32_t i = 0; i < table->pairCount; ++i) {
        pairs.emplace_back(table->pairs[i].boneA, table->pairs[i].boneB);
        EXPECT_EQ(table->pairs[i].axis, kvAnimation::kMirrorAxisZ);
    }
    // The token may stand at the front, at the end or in the middle, as a letter or a word. In the
    // last pair boneA is tail_R, so boneA is the lower index and not a fixed side.
    EXPECT_EQ(pairs, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {11, 12}}));
    std::vector<uint32_t> singles;
    for (uint32_t i = 0; i < table->singleCount; ++i) singles.push_back(table->singles[i].bone);
    // What finds no partner is reflected in place: root, Lamp, fin_L and the second tail_L, whose
    // counterpart is already taken by bone 12.
    EXPECT_EQ(singles, (std::vector<uint32_t>{0, 9, 10, 13}));
    kvAnimation::destroyMirrorTable(table);
}

TEST_F(Mirror, WithoutHeapRoomNoTableIsMade) {
    // Holds the heap's blocks until the case ends. They are given back before TearDown releases
    // the pose and the data.
    anim_test::HeapExhaustion full;
    EXPECT_EQ(kvAnimation::buildMirrorTableByNames(*data_->get()), nullptr);
    const MirrorSingleEntry single{};
    EXPECT_EQ(kvAnimation::createMirrorTable(&single, 1, nullptr, 0), nullptr);
}

}  // namespace
