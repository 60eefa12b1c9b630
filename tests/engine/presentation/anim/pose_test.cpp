/*
 * Checks how a pose gets, fills, copies and drops its entries, and what status each refused call
 * returns. The tests build bone data first, set up a pose from it, and overwrite its entries with
 * mark() so that a write, or the lack of one, can be seen afterwards. Failure tests also take a
 * copy before the failing call and compare with sameEntries(), which covers entry bytes and
 * computed marks but not the bone data pointer. Memory comes from the library heap, which
 * HeapExhaustion fills for the length of a scope.
 */
#include "presentation/anim/pose.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/sys/heap_allocator.h"
#include "model_bone_data_fixture.h"
#include "presentation/anim/anim_math.h"
#include "presentation/anim/blend_track_source.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/pose_status.h"

namespace {

using anim_test::body;
using anim_test::bone;
using anim_test::BuiltBoneData;
using anim_test::kRoot;
using anim_test::skeleton;
using kvAnimation::CModelBoneData;
using kvAnimation::CPose;
using kvAnimation::PoseEntry;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;
namespace status = kvAnimation::pose_status;

// Poses are locals of the test bodies, so they are destroyed, and their heap memory returned,
// before the fixture's TearDown runs.
class Pose : public anim_test::LibraryHeapTest {};

// EXPECT_FLOAT_EQ allows four units in the last place. The checks are not fatal, so a wrong vector
// reports each differing component.
void expectVector(const vgVector& v, float x, float y, float z, float w) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

// The values tested here differ from what mark() leaves (computed set, scaleMode 2), so after
// mark() this passes only if setup really reset the entry.
void expectIdentity(const CPose& pose, uint32_t i) {
    const PoseEntry& e = pose.getEntries()[i];
    expectVector(e.translation, 0, 0, 0, 1);
    EXPECT_EQ(e.rotation.x, 0.0f);
    EXPECT_EQ(e.rotation.w, 1.0f);
    expectVector(e.scale, 1, 1, 1, 1);
    EXPECT_FALSE(pose.isComputed(i));
    EXPECT_EQ(e.scaleMode, 0u);
}

// Marks every entry so that a later write (or its absence) shows.
void mark(CPose& pose, float value) {
    for (uint32_t i = 0; i < pose.getCount(); ++i) {
        PoseEntry& e = pose.getEntries()[i];
        e.translation = {value, value, value, 1};
        // Not a unit quaternion unless value is 0; these entries are compared and copied, not used
        // to rotate anything.
        e.rotation = {value, 0, 0, 1};
        e.scale = {value, value, value, 1};
        // The computed mark is reached through the pose and not the entry, which is why
        // sameEntries() compares it apart from the bytes.
        pose.setComputed(i, true);
        e.scaleMode = 2;
    }
}

bool sameEntries(const CPose& a, const CPose& b) {
    // The count goes first: the short circuit keeps memcmp from reading past the shorter array.
    // Bytes are compared, so +0 and -0 count as different.
    if (a.getCount() != b.getCount() ||
        std::memcmp(a.getEntries(), b.getEntries(), a.getCount() * sizeof(PoseEntry)) != 0)
        return false;
    for (uint32_t i = 0; i < a.getCount(); ++i) {
        if (a.isComputed(i) != b.isComputed(i)) return false;
    }
    return true;
}

TEST_F(Pose, SetupGivesIdentityEntriesAndDropsTheMirrorTable) {
    const BuiltBoneData data(body());
    CPose pose;
    ASSERT_EQ(pose.setup(9, data.get()), status::kOk);
    EXPECT_EQ(pose.getBoneData(), data.get());
    ASSERT_EQ(pose.getCount(), 9u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(pose.getEntries()) % 16, 0u);
    for (uint32_t i = 0; i < 9; ++i) expectIdentity(pose, i);

    // A table without bones or pairs is enough to raise the mirror flag. The pose owns it from
    // here on; the test does not free it.
    pose.attachMirrorTable(kvAnimation::createMirrorTable(nullptr, 0, nullptr, 0));
    EXPECT_TRUE(pose.getMirrorFlag());
    mark(pose, 3);
    // Entries 0 to 3 held 3 from mark(), so a setup that kept the old values for a smaller count
    // would fail below.
    ASSERT_EQ(pose.setup(4, data.get()), status::kOk);
    EXPECT_EQ(pose.getCount(), 4u);
    EXPECT_FALSE(pose.getMirrorFlag());
    EXPECT_EQ(pose.getMirrorTable(), nullptr);
    for (uint32_t i = 0; i < 4; ++i) expectIdentity(pose, i);
}

TEST_F(Pose, FailedSetupLeavesThePoseAsItWas) {
    const BuiltBoneData data(body());
    std::vector<uint8_t> junk(64, 0xAB);
    const CModelBoneData unusable(junk.data(), junk.size());
    CPose pose;
    ASSERT_EQ(pose.setup(9, data.get()), status::kOk);
    mark(pose, 5);
    // Taken while the heap still has room, since the copy needs entries of its own.
    CPose before;
    ASSERT_EQ(before.copyFrom(pose), status::kOk);

    EXPECT_EQ(pose.setup(9, nullptr), status::kBadArgument);
    EXPECT_EQ(pose.setup(9, &unusable), status::kBadArgument);
    EXPECT_EQ(pose.setup(0, data.get()), status::kBadArgument);
    {
        // The heap has room again at the closing brace. Three entries are fewer than the nine
        // held, yet the call must report kNoMemory: setup asks for new memory instead of reusing
        // the old, and gives up the old only after it has the new.
        anim_test::HeapExhaustion full;
        EXPECT_EQ(pose.setup(3, data.get()), status::kNoMemory);
    }
    EXPECT_EQ(pose.getBoneData(), data.get());
    EXPECT_TRUE(sameEntries(pose, before));
}

TEST_F(Pose, GetBoneTransformChecksEntriesAndIndex) {
    const BuiltBoneData data(body());
    CPose pose;
    vgVector t, s;
    vgQuaternion r;
    EXPECT_EQ(pose.getBoneTransform(0, &t, &r, &s), status::kNotSetUp);
    ASSERT_EQ(pose.setup(3, data.get()), status::kOk);
    pose.getEntries()[2].translation = {1, 2, 3, 1};
    pose.getEntries()[2].rotation = {0, 1, 0, 0};
    EXPECT_EQ(pose.getBoneTransform(2, &t, &r, &s), status::kOk);
    expectVector(t, 1, 2, 3, 1);
    EXPECT_EQ(r.y, 1.0f);
    // With three entries, index 3 is the first one outside.
    EXPECT_EQ(pose.getBoneTransform(3, &t, &r, &s), status::kOutOfRange);
    // After release the answer is kNotSetUp again, as before the first setup, and not kOutOfRange.
    pose.release();
    EXPECT_EQ(pose.getEntries(), nullptr);
    EXPECT_EQ(pose.getBoneTransform(0, &t, &r, &s), status::kNotSetUp);
}

TEST_F(Pose, SetFromBindWritesBindValuesWithTheTranslationScaled) {
    // Scales differ per bone, and per axis on "flat", so a scale taken from the wrong bone or axis
    // gives other numbers.
    const auto source = skeleton({bone("root", kRoot, {0, 1, 0}, {0.3f, 0, 0}),
                                  bone("big", 0, {1, 0, 0}, {0, 0, 1.2f}, {2, 2, 2}),
                                  bone("flat", 0, {1, 2, 3}, {}, {0.5f, 1, 4})});
    const BuiltBoneData data(source);
    CPose pose;
    ASSERT_EQ(pose.setup(3, data.get()), status::kOk);
    mark(pose, 9);
    // The range is half open: 1 to 3 writes bones 1 and 2 and leaves entry 0 at its mark of 9.
    ASSERT_EQ(pose.setFromBind(data.get(), 1, 3), status::kOk);
    expectVector(pose.getEntries()[0].translation, 9, 9, 9, 1);  // outside the range
    expectVector(pose.getEntries()[1].translation, 2, 0, 0, 1);
    expectVector(pose.getEntries()[1].scale, 2, 2, 2, 1);
    // Component by component: 1 x 0.5, 2 x 1, 3 x 4.
    expectVector(pose.getEntries()[2].translation, 0.5f, 2, 12, 1);
    vgQuaternion bind;
    // The expected rotation goes through the same conversion as the pose's, so the bits must agree
    // and no tolerance is needed.
    kvAnimation::eulerToQuaternion(&bind, 0, 0, 1.2f);
    EXPECT_EQ(std::memcmp(&pose.getEntries()[1].rotation, &bind, sizeof bind), 0);
    // The mark and the word belong to the pose output.
    EXPECT_TRUE(pose.isComputed(1));
    EXPECT_EQ(pose.getEntries()[1].scaleMode, 2u);
}

// One call of setFromBind on the half-open range from first to end; a false boneData passes null.
struct SetFromBindCase {
    const char* what;
    bool boneData;
    uint32_t poseCount;  // 0: no entries
    uint32_t first;
    uint32_t end;
    uint32_t expected;
};

TEST_F(Pose, SetFromBindChecksInOrderAndWritesNothingOnFailure) {
    const BuiltBoneData data(body());  // 9 bones
    // Where a row breaks more than one rule, the expected status names the check that comes first:
    // "no bone data" also has no entries and still gives kBadArgument. End 10 is past the nine
    // bones, while end 6 fits the bones but not a pose of five.
    const SetFromBindCase cases[] = {
        {"no bone data", false, 0, 0, 1, status::kBadArgument},
        {"no entries", true, 0, 0, 1, status::kNotSetUp},
        {"first past the bones", true, 12, 9, 10, status::kOutOfRange},
        {"end past the bones", true, 12, 0, 10, status::kOutOfRange},
        {"end past the pose", true, 5, 0, 6, status::kPoseTooSmall},
        {"empty range", true, 5, 3, 3, status::kOk},
        {"reversed range", true, 5, 4, 2, status::kOk},
    };
    for (const SetFromBindCase& c : cases) {
        CPose pose;
        if (c.poseCount) {
            ASSERT_EQ(pose.setup(c.poseCount, data.get()), status::kOk);
            mark(pose, 7);
        }
        EXPECT_EQ(pose.setFromBind(c.boneData ? data.get() : nullptr, c.first, c.end), c.expected) << c.what;
        // Runs for the two kOk rows as well: an empty or reversed range succeeds by writing
        // nothing. Without entries the loop has no turns.
        for (uint32_t i = 0; i < pose.getCount(); ++i) {
            EXPECT_EQ(pose.getEntries()[i].translation.x, 7.0f) << c.what << " bone " << i;
        }
    }
}

TEST_F(Pose, SetFromBindForTracksWritesTheTrackBonesAndReportsUnboundOnes) {
    const BuiltBoneData data(body());
    CPose pose;
    ASSERT_EQ(pose.setup(9, data.get()), status::kOk);
    mark(pose, 7);
    CPose sampled;
    ASSERT_EQ(sampled.setup(3, data.get()), status::kOk);
    // Track i drives bone bones[i]. The unbound track stands in the middle, so bone 1 after it
    // shows that the walk goes on and the status is only reported at the end.
    const uint32_t bones[] = {4, CModelBoneData::kNoBone, 1};
    const kvAnimation::CPoseTrackSource tracks(sampled, bones, 3);
    EXPECT_EQ(pose.setFromBindForTracks(data.get(), tracks), status::kOutOfRange);
    expectVector(pose.getEntries()[4].translation, 1.0f, 0, 0, 1);  // (0.5, 0, 0) x bind scale 2
    expectVector(pose.getEntries()[4].scale, 2, 2, 2, 1);
    expectVector(pose.getEntries()[1].translation, 0, 1, 0, 1);
    // No track names bone 0, so it keeps its mark.
    expectVector(pose.getEntries()[0].translation, 7, 7, 7, 1);

    CPose small;
    ASSERT_EQ(small.setup(2, data.get()), status::kOk);
    // Bone 4 does not fit a pose of two entries.
    EXPECT_EQ(small.setFromBindForTracks(data.get(), tracks), status::kPoseTooSmall);
    EXPECT_EQ(small.setFromBindForTracks(nullptr, tracks), status::kBadArgument);
}

TEST_F(Pose, CopyTakesEntriesWordsAndAMirrorTableOfItsOwn) {
    const BuiltBoneData data(body());
    CPose source;
    ASSERT_EQ(source.setup(9, data.get()), status::kOk);
    mark(source, 4);
    const kvAnimation::MirrorPairEntry pair{kvAnimation::kMirrorAxisX, kvAnimation::kMirrorTranslation, 3, 5};
    source.attachMirrorTable(kvAnimation::createMirrorTable(nullptr, 0, &pair, 1));

    CPose copy;
    copy = source;
    EXPECT_EQ(copy.getBoneData(), data.get());
    EXPECT_TRUE(sameEntries(copy, source));
    EXPECT_TRUE(copy.getMirrorFlag());
    ASSERT_NE(copy.getMirrorTable(), nullptr);
    // Two poses sharing one table would both free it.
    EXPECT_NE(copy.getMirrorTable(), source.getMirrorTable());
    ASSERT_EQ(copy.getMirrorTable()->pairCount, 1u);
    EXPECT_EQ(copy.getMirrorTable()->pairs[0].boneB, 5u);
    EXPECT_EQ(copy.copyFrom(copy), status::kOk);  // onto itself: nothing
    EXPECT_TRUE(sameEntries(copy, source));
    // Both tables are freed once each when the poses go; the leak check sees any other outcome.
}

TEST_F(Pose, CopyOfAnEmptyPoseAllocatesNothing) {
    const BuiltBoneData data(body());
    CPose copy;
    ASSERT_EQ(copy.setup(9, data.get()), status::kOk);
    // Read after the nine entries were allocated, so giving them back must show as a gain.
    const std::size_t freeBefore = kvAnimation::getHeap()->getFreeSize();
    const CPose empty;
    ASSERT_EQ(copy.copyFrom(empty), status::kOk);
    EXPECT_EQ(copy.getEntries(), nullptr);
    EXPECT_EQ(copy.getCount(), 0u);
    EXPECT_GT(kvAnimation::getHeap()->getFreeSize(), freeBefore);  // the old entries went back
}

TEST_F(Pose, CopyWithoutHeapRoomLeavesTheTargetAsItWas) {
    const BuiltBoneData data(body());
    CPose source, target;
    ASSERT_EQ(source.setup(9, data.get()), status::kOk);
    ASSERT_EQ(target.setup(2, data.get()), status::kOk);
    mark(source, 1);
    mark(target, 2);
    CPose before;
    ASSERT_EQ(before.copyFrom(target), status::kOk);
    {
        anim_test::HeapExhaustion full;
        EXPECT_EQ(target.copyFrom(source), status::kNoMemory);
    }
    // The larger source needs new memory; failing to get it must come before the target's two
    // entries are touched.
    EXPECT_TRUE(sameEntries(target, before));
}

}  // namespace
