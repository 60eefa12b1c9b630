/*
 * Tests how poses are blended: fade curves turn elapsed time into a weight, one blender mixes
 * sampled animation values with a pose below, and another mixes two poses, both under a per-bone
 * mask. Each blending test sets up a blender from shared bone data, then sets fade, mask and
 * sources, and applies it to a target pose. That order matters because setup resets the mask and
 * restarts the fade. The poses are filled from different base numbers, so a result shows which
 * input it came from, and a target value around 50 means the bone was not written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model_bone_data_fixture.h"
#include "presentation/anim/blend_fade.h"
#include "presentation/anim/blend_track_source.h"
#include "presentation/anim/blender_animation.h"
#include "presentation/anim/blender_pose.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/pose.h"
#include "presentation/anim/pose_status.h"
#include "tools/datatool/omo_writer.h"

namespace {

using anim_test::body;
using anim_test::BuiltBoneData;
using kvAnimation::BlendFade;
using kvAnimation::CBlenderAnimation;
using kvAnimation::CBlenderPose;
using kvAnimation::CModelBoneData;
using kvAnimation::CPose;
using kvAnimation::CPoseTrackSource;
using kvAnimation::PoseEntry;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;
namespace status = kvAnimation::pose_status;

// The bone count of the body() skeleton. The mask tests spell out nine entries each, so a
// different skeleton means rewriting those lists too.
constexpr uint32_t kBones = 9;
constexpr uint32_t kSpine = 1;  // bind scale 1
// With a bind scale other than 1, this bone shows whether sampled translations and scales get
// multiplied by the bind scale.
constexpr uint32_t kHand = 4;   // bind scale 2
// A child of arm_L with an index above both hands, so it belongs to the arm's subtree yet falls
// outside a range such as 0 to 5.
constexpr uint32_t kHelper = 7;

// Unit quaternion for a turn in radians, built from the half angle: 0.2 gives about (0, 0, 0.0998,
// 0.9950).
vgQuaternion aboutZ(float angle) {
    return {0.0f, 0.0f, std::sin(angle / 2), std::cos(angle / 2)};
}

void expectVector(const vgVector& v, float x, float y, float z, const std::string& what) {
    EXPECT_NEAR(v.x, x, 1e-5f) << what;
    EXPECT_NEAR(v.y, y, 1e-5f) << what;
    EXPECT_NEAR(v.z, z, 1e-5f) << what;
    // The fourth component is compared exactly, so blending must write 1 there and not a value
    // that merely rounds close to it.
    EXPECT_EQ(v.w, 1.0f) << what;
}

// Compares component by component, so q and -q count as different although they are the same
// rotation. Expected values must therefore have the sign that the blend produces.
void expectRotation(const vgQuaternion& q, const vgQuaternion& expected, const std::string& what) {
    EXPECT_NEAR(q.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(q.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(q.z, expected.z, 1e-5f) << what;
    EXPECT_NEAR(q.w, expected.w, 1e-5f) << what;
}

// Bone i of the pose: translation (base + i, 0, 0), rotation base·0.1·(i + 1) about Z, scale 1 + base.
void fill(CPose& pose, float base) {
    // For the spine (bone 1), base 1 gives x 2, angle 0.2 and scale 2, and base 2 gives x 3, angle
    // 0.4 and scale 3. These numbers recur as literals in the tests below.
    for (uint32_t i = 0; i < pose.getCount(); ++i) {
        PoseEntry& e = pose.getEntries()[i];
        e.translation = {base + static_cast<float>(i), 0, 0, 1};
        e.rotation = aboutZ(base * 0.1f * static_cast<float>(i + 1));
        e.scale = {1 + base, 1 + base, 1 + base, 1};
    }
}

BlendFade fixedWeight(float weight) {
    BlendFade fade;
    // Without a curve, updateWeight and advance leave the weight as it is, so a test can pin an
    // exact share.
    fade.curve = kvAnimation::kFadeNone;
    fade.weight = weight;
    return fade;
}

// ---- fades

struct CurveCase {
    uint32_t curve;
    // v is the progress through the fade from 0 to 1, and c the expected share of the target
    // weight at that point.
    float v;
    float c;
};

// At 0.5 the ease-in value is 1 - cos(45°) = 0.2929 and the ease-out value sin(45°) = 0.7071.
// Smooth back runs the other way, from 1 down to 0, and an unknown curve number gives share 0.
TEST(BlendFadeCurve, SharesOfTheTargetAlongEachCurve) {
    const CurveCase cases[] = {
        {kvAnimation::kFadeLinear, 0.5f, 0.5f},
        {kvAnimation::kFadeEaseIn, 0.5f, 0.2928932f},
        {kvAnimation::kFadeEaseIn, 1.0f, 1.0f},
        {kvAnimation::kFadeEaseOut, 0.5f, 0.7071068f},
        {kvAnimation::kFadeEaseOut, 0.0f, 0.0f},
        {kvAnimation::kFadeSmoothBack, 0.5f, 0.5f},
        {kvAnimation::kFadeSmoothBack, 0.0f, 1.0f},
        {kvAnimation::kFadeSmoothBack, 1.0f, 0.0f},
        {9, 0.5f, 0.0f},
    };
    for (const CurveCase& c : cases) {
        EXPECT_NEAR(kvAnimation::fadeCurveValue(c.curve, c.v), c.c, 1e-6f) << c.curve << " at " << c.v;
    }
}

struct WeightCase {
    const char* what;
    // The braces below fill curve, elapsed time, duration, start weight, target weight and current
    // weight, in that order.
    BlendFade fade;
    float weight;
};

// The weight is start + share * (target - start): halfway along the linear case, 0.2 + 0.5 * 0.8 =
// 0.6. Time before the start or past the end is held to the ends. A duration close to zero goes
// straight to the target, which avoids dividing by it, and an unknown curve stays at the start
// weight because its share is 0.
TEST(BlendFadeWeight, FollowsTheCurveFromStartToTarget) {
    const WeightCase cases[] = {
        {"halfway", {kvAnimation::kFadeLinear, 5, 10, 0.2f, 1, 0}, 0.6f},
        {"past the end", {kvAnimation::kFadeLinear, 25, 10, 0.2f, 1, 0}, 1.0f},
        {"before the start", {kvAnimation::kFadeLinear, -3, 10, 0.2f, 1, 0}, 0.2f},
        {"fading out", {kvAnimation::kFadeEaseOut, 5, 10, 1, 0, 0}, 1 - 0.7071068f},
        {"no duration", {kvAnimation::kFadeEaseIn, 0, 1e-7f, 0.2f, 0.8f, 0}, 0.8f},
        {"smooth back at its start", {kvAnimation::kFadeSmoothBack, 0, 10, 0.2f, 0.8f, 0}, 0.8f},
        {"not faded", {kvAnimation::kFadeNone, 5, 10, 0.2f, 0.8f, 0.3f}, 0.3f},
        {"unknown curve", {7, 5, 10, 0.2f, 0.8f, 0}, 0.2f},
    };
    for (const WeightCase& c : cases) {
        // A copy is needed because updateWeight writes its result into the fade, and the table is
        // const.
        BlendFade fade = c.fade;
        fade.updateWeight();
        EXPECT_NEAR(fade.weight, c.weight, 1e-6f) << c.what;
    }
    BlendFade fixed = fixedWeight(0.3f);
    // A fade without a curve does not even count time, so both its elapsed time and its weight
    // survive the call.
    fixed.advance(4);
    EXPECT_EQ(fixed.elapsed, 0.0f);
    EXPECT_EQ(fixed.weight, 0.3f);
}

// ---- blender fixture

class Blender : public anim_test::LibraryHeapTest {
protected:
    void SetUp() override {
        // The base fixture comes first, as the bone data and the poses are created on top of it.
        // TearDown undoes the steps in reverse.
        anim_test::LibraryHeapTest::SetUp();
        data_ = std::make_unique<BuiltBoneData>(body());
        ASSERT_EQ(target_.setup(kBones, data_->get()), status::kOk);
        ASSERT_EQ(sampled_.setup(kBones, data_->get()), status::kOk);
        fill(sampled_, 2.0f);
        // A base far from those of the inputs (1 and 2) makes an unwritten bone stand out: the
        // spine would still read x 51.
        fill(target_, 50.0f);
    }
    void TearDown() override {
        // The poses are released by hand while the bone data and the base fixture are still up,
        // since the members' own destructors run only after TearDown.
        target_.release();
        sampled_.release();
        data_.reset();
        anim_test::LibraryHeapTest::TearDown();
    }

    // An animation blender over the pose below (filled from base 1) playing the sampled pose.
    void setUpAnimation(CBlenderAnimation& blender, float weight, uint32_t additive = 0) {
        // Setup has to come before the fill and the fade: it gives the pose its entries, and it
        // resets the fade's elapsed time and weight.
        ASSERT_EQ(blender.setup(kBones, data_->get()), status::kOk);
        fill(blender.getPose(), 1.0f);
        blender.getFade() = fixedWeight(weight);
        blender.setAdditive(additive);
        blender.setTrackSource(&source_);
    }
    const PoseEntry& below(const CBlenderAnimation& blender, uint32_t bone) const {
        // The blender's own pose is the lower layer, which shows where the weight or the mask is
        // 0.
        return blender.getPose().getEntries()[bone];
    }
    const PoseEntry& sampled(uint32_t bone) const { return sampled_.getEntries()[bone]; }
    const PoseEntry& result(uint32_t bone) const { return target_.getEntries()[bone]; }

    std::unique_ptr<BuiltBoneData> data_;
    CPose target_;
    CPose sampled_;
    // Refers to sampled_, so it must be declared after it. It is bound before that pose is filled,
    // and tests may still change entries of sampled_ afterwards and see the change in the blend.
    CPoseTrackSource source_{sampled_};
};

// Setup sets the elapsed time to 0 and works out the weight anew. Linear and ease-out then begin
// at the start weight 0.25. Smooth back begins at the target 1, as its share is 1 at time 0, and a
// zero duration also lands on the target. Without a curve the given 0.9 stays.
TEST_F(Blender, SetupRestartsTheFade) {
    struct Case {
        uint32_t curve;
        float duration;
        float weight;
    };
    const Case cases[] = {{kvAnimation::kFadeLinear, 10, 0.25f},
                          {kvAnimation::kFadeEaseOut, 10, 0.25f},
                          {kvAnimation::kFadeSmoothBack, 10, 1.0f},
                          {kvAnimation::kFadeLinear, 0, 1.0f},
                          {kvAnimation::kFadeNone, 10, 0.9f}};
    for (const Case& c : cases) {
        CBlenderAnimation animation;
        CBlenderPose pose;
        // Elapsed 5 and weight 0.9 are leftovers of a running fade, which setup must replace
        // wherever a curve is set.
        animation.getFade() = {c.curve, 5, c.duration, 0.25f, 1, 0.9f};
        pose.getFade() = animation.getFade();
        ASSERT_EQ(animation.setup(kBones, data_->get()), status::kOk);
        ASSERT_EQ(pose.setup(kBones, data_->get()), status::kOk);
        EXPECT_EQ(animation.getFade().elapsed, 0.0f);
        EXPECT_FLOAT_EQ(animation.getWeight(), c.weight) << c.curve;
        EXPECT_FLOAT_EQ(pose.getWeight(), c.weight) << c.curve;
    }
}

TEST_F(Blender, SetupRefusesUnusableBoneDataAndKeepsItsState) {
    CBlenderAnimation animation;
    CBlenderPose pose;
    EXPECT_EQ(animation.setup(kBones, nullptr), status::kBadArgument);
    EXPECT_EQ(animation.getMask(), nullptr);
    ASSERT_EQ(animation.setup(kBones, data_->get()), status::kOk);
    ASSERT_EQ(pose.setup(kBones, data_->get()), status::kOk);
    // Setup fills the mask with 1, so zeros act as a marker: if a failed second setup had rebuilt
    // the mask, the check of entry 0 below would see 1.
    animation.setMaskAll(0);
    const uint32_t* mask = animation.getMask();
    {
        anim_test::HeapExhaustion full;
        // Asks for 3 bones instead of 9, so a setup that changed counts before its allocations
        // succeeded would show in the counts checked afterwards.
        EXPECT_EQ(animation.setup(3, data_->get()), status::kNoMemory);
        EXPECT_EQ(pose.setup(3, data_->get()), status::kNoMemory);
        CBlenderAnimation copy;
        EXPECT_EQ(copy.copyFrom(animation), status::kNoMemory);
        EXPECT_EQ(copy.getMask(), nullptr);
    }
    // The same pointer as before means the old mask was neither freed nor swapped by the failed
    // call.
    EXPECT_EQ(animation.getMask(), mask);
    EXPECT_EQ(animation.getPose().getCount(), kBones);
    EXPECT_EQ(animation.getSampler().getMapLength(), kBones);
    EXPECT_EQ(animation.getMask()[0], 0u);
    EXPECT_EQ(pose.getSecondPose().getCount(), kBones);
}

TEST_F(Blender, CopyTakesPoseMaskFadeAndMode) {
    CBlenderAnimation source;
    setUpAnimation(source, 0.4f, CBlenderAnimation::kAdditive);
    // Zeroes arm_L and the bones under it (3, 4 and 7), so the mask to be copied differs from the
    // all-ones mask that setup gives.
    source.setMaskSubtree(0, 3);
    CBlenderAnimation copy;
    ASSERT_EQ(copy.copyFrom(source), status::kOk);
    // The copy owns a separate array with equal contents, so a later mask change on one blender
    // does not reach the other.
    EXPECT_NE(copy.getMask(), source.getMask());
    EXPECT_EQ(std::memcmp(copy.getMask(), source.getMask(), kBones * sizeof(uint32_t)), 0);
    // 3 is the root of the subtree last written, even though bones 0 to 2 still hold 1. It has to
    // be carried over with the mask.
    EXPECT_EQ(copy.getMaskFirst(), 3);
    EXPECT_EQ(
        std::memcmp(copy.getPose().getEntries(), source.getPose().getEntries(), kBones * sizeof(PoseEntry)),
        0);
    EXPECT_EQ(copy.getWeight(), 0.4f);
    EXPECT_TRUE(copy.isAdditive());
    // The track source is shared by address and not duplicated, so it has to outlive both
    // blenders.
    EXPECT_EQ(&copy.getTrackSource(), &source.getTrackSource());
    EXPECT_EQ(copy.getSampler().getMapLength(), kBones);
}

// ---- masks

std::vector<uint32_t> maskOf(const kvAnimation::CBlenderAbstract& blender) {
    // The mask carries no length of its own. The pose's bone count supplies it, so the blender
    // must be set up before this is called.
    return std::vector<uint32_t>(blender.getMask(), blender.getMask() + blender.getPose().getCount());
}

// Mask calls take the value first and then the bone, or a half-open range of bones. They store the
// value as given, leave other bones alone, and fail with kNotSetUp before setup.
TEST_F(Blender, MasksCoverBonesSubtreesAndRanges) {
    CBlenderPose blender;
    EXPECT_EQ(blender.setMaskAll(1), status::kNotSetUp);
    EXPECT_EQ(blender.setMaskSubtree(1, 0), status::kNotSetUp);
    EXPECT_EQ(blender.setMaskRange(1, 0, 1), status::kNotSetUp);
    ASSERT_EQ(blender.setup(kBones, data_->get()), status::kOk);
    EXPECT_EQ(maskOf(blender), std::vector<uint32_t>(kBones, 1));
    EXPECT_EQ(blender.getMaskFirst(), 0);
    EXPECT_EQ(blender.getMaskEnd(), kBones);

    ASSERT_EQ(blender.setMaskAll(0), status::kOk);
    // An emptied mask is reported as first -1 and end 0, so a loop over the range has nothing to
    // visit.
    EXPECT_EQ(blender.getMaskFirst(), -1);
    EXPECT_EQ(blender.getMaskEnd(), 0u);
    // 0 root, 1 spine, 2 head, 3 arm_L, 4 hand_L, 5 arm_R, 6 hand_R, 7 helper (on arm_L), 8 col (on spine)
    ASSERT_EQ(blender.setMaskSubtree(1, 3), status::kOk);
    EXPECT_EQ(maskOf(blender), (std::vector<uint32_t>{0, 0, 0, 1, 1, 0, 0, 1, 0}));
    EXPECT_EQ(blender.getMaskFirst(), 3);
    // The end is an upper bound here: the last bone set is 7, yet a subtree call reports the full
    // bone count. A range call reports its own end, as with 7 further down.
    EXPECT_EQ(blender.getMaskEnd(), kBones);
    ASSERT_EQ(blender.setMaskSubtree(5, 4), status::kOk);  // a leaf: only itself
    EXPECT_EQ(maskOf(blender), (std::vector<uint32_t>{0, 0, 0, 1, 5, 0, 0, 1, 0}));

    ASSERT_EQ(blender.setMaskAll(0), status::kOk);
    ASSERT_EQ(blender.setMaskRange(1, 5, 7), status::kOk);
    EXPECT_EQ(maskOf(blender), (std::vector<uint32_t>{0, 0, 0, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(blender.getMaskFirst(), 5);
    EXPECT_EQ(blender.getMaskEnd(), 7u);
    // An end past the last bone is refused and not cut to fit.
    EXPECT_EQ(blender.setMaskRange(1, 0, kBones + 1), status::kOutOfRange);
}

// ---- animation blending

TEST_F(Blender, OverrideAtPartWeightBlendsWithThePoseBelow) {
    CBlenderAnimation blender;
    setUpAnimation(blender, 0.25f);
    blender.setMaskRange(0, 2, 3);  // the head keeps the pose below
    ASSERT_EQ(target_.applyAnimation(blender, data_->get(), 0, kBones), status::kOk);

    // A quarter of the way from below (x 2, 0.2 about Z, scale 2) to the sampled pose (x 3, 0.4, 3).
    const PoseEntry& spine = result(kSpine);
    expectVector(spine.translation, 2.25f, 0, 0, "spine translation");
    expectRotation(spine.rotation, aboutZ(0.25f), "spine rotation");
    expectVector(spine.scale, 2.25f, 2.25f, 2.25f, "spine scale");
    const PoseEntry& head = result(2);
    expectVector(head.translation, below(blender, 2).translation.x, 0, 0, "masked-out head");
    expectRotation(head.rotation, below(blender, 2).rotation, "masked-out head");
}

TEST_F(Blender, NearlyFullWeightLetsTheSampledValuesStand) {
    CBlenderAnimation blender;
    // 1 - 0.9999995 is below 1e-6; 0.99999 would still blend.
    setUpAnimation(blender, 0.9999995f);
    ASSERT_EQ(target_.applyAnimation(blender, data_->get(), 0, kBones), status::kOk);
    for (uint32_t bone : {kSpine, kHand}) {
        const float bindScale = bone == kHand ? 2.0f : 1.0f;
        const std::string what = "bone " + std::to_string(bone);
        // Sampled translation and scale are multiplied by the bone's bind scale: the hand's x is 6
        // * 2 = 12 and its scale 3 * 2 = 6. The rotation is taken unchanged.
        expectVector(result(bone).translation, sampled(bone).translation.x * bindScale, 0, 0, what);
        expectRotation(result(bone).rotation, sampled(bone).rotation, what);
        expectVector(result(bone).scale, 3 * bindScale, 3 * bindScale, 3 * bindScale, what);
    }
}

// Weight 0 writes the blender's own pose into the target. It does not leave the target as it was,
// which would show x 51 at the spine.
TEST_F(Blender, ZeroWeightGivesThePoseBelow) {
    CBlenderAnimation blender;
    setUpAnimation(blender, 0.0f);
    ASSERT_EQ(target_.applyAnimation(blender, data_->get(), 0, kBones), status::kOk);
    expectVector(result(kSpine).translation, below(blender, kSpine).translation.x, 0, 0, "spine");
    expectRotation(result(kSpine).rotation, below(blender, kSpine).rotation, "spine");
}

TEST_F(Blender, AdditiveAddsAShareOfTheSampledValuesToThePoseBelow) {
    struct Case {
        float weight;
        float rotationShare;
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{0.5f, 0.5f}}) {
        // Refilled for each weight so that results of the previous round cannot pass for new ones.
        fill(target_, 50.0f);
        CBlenderAnimation blender;
        setUpAnimation(blender, c.weight, CBlenderAnimation::kAdditive);
        blender.setMaskRange(0, 2, 3);
        ASSERT_EQ(target_.applyAnimation(blender, data_->get(), 0, kBones), status::kOk);
        const std::string what = "weight " + std::to_string(c.weight);
        const PoseEntry& spine = result(kSpine);
        // At weight 0.5 the spine's x is 2 + 0.5 * 3 = 3.5, and its angle below is 0.2 + 0.5 * 0.4
        // = 0.4.
        expectVector(spine.translation,
                     below(blender, kSpine).translation.x + c.weight * sampled(kSpine).translation.x, 0, 0,
                     what);
        // Below 0.2 about Z, then the share of the sampled 0.4.
        expectRotation(spine.rotation, aboutZ(0.2f + c.rotationShare * 0.4f), what);
        expectVector(spine.scale, 2, 2, 2, what);  // scale is not added
        expectVector(result(2).translation, below(blender, 2).translation.x, 0, 0, what + " masked-out");
    }
}

// Two turns about the same axis give the same result in either order, so the sampled spine is
// given a turn about X to make the order visible.
TEST_F(Blender, AdditiveRotationComesAfterTheRotationBelow) {
    // Below 0.2 about Z, then 0.6 about X: below ⊗ delta = (cz sx, sz sx, sz cx, cz cx) with the half
    // angles; the other order would flip the sign of y.
    sampled_.getEntries()[kSpine].rotation = {std::sin(0.3f), 0, 0, std::cos(0.3f)};
    CBlenderAnimation blender;
    setUpAnimation(blender, 1.0f, CBlenderAnimation::kAdditive);
    ASSERT_EQ(target_.applyAnimation(blender, data_->get(), 0, kBones), status::kOk);
    const float sz = std::sin(0.1f), cz = std::cos(0.1f), sx = std::sin(0.3f), cx = std::cos(0.3f);
    expectRotation(result(kSpine).rotation, {cz * sx, sz * sx, sz * cx, cz * cx}, "below then delta");
}

// A quaternion of length 0 cannot be normalised, and dividing by its length would spread NaN into
// the pose. It has to count as no turn, leaving the rotation below.
TEST_F(Blender, AdditiveDeltaOfADegenerateRotationIsTheIdentity) {
    sampled_.getEntries()[kSpine].rotation = {0, 0, 0, 0};
    CBlenderAnimation blender;
    setUpAnimation(blender, 0.5f, CBlenderAnimation::kAdditive);
    ASSERT_EQ(target_.applyAnimation(blender, data_->get(), 0, kBones), status::kOk);
    const vgQuaternion& r = result(kSpine).rotation;
    EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.z) || std::isnan(r.w));
    expectRotation(r, below(blender, kSpine).rotation, "identity delta");
}

TEST_F(Blender, ApplyAnimationChecksItsArguments) {
    CBlenderAnimation blender;
    setUpAnimation(blender, 1.0f);
    CPose empty, small;
    ASSERT_EQ(small.setup(5, data_->get()), status::kOk);
    EXPECT_EQ(empty.applyAnimation(blender, data_->get(), 0, 1), status::kNotSetUp);
    // A range whose first bone lies after its end is an error, and so is an end past the bone
    // count, as in the next check.
    EXPECT_EQ(target_.applyAnimation(blender, data_->get(), 4, 3), status::kOutOfRange);
    EXPECT_EQ(target_.applyAnimation(blender, data_->get(), kBones, kBones + 1), status::kOutOfRange);
    // The range 0 to 5 would fit this pose. It is refused because the pose has fewer bones than
    // the blender's nine.
    EXPECT_EQ(small.applyAnimation(blender, data_->get(), 0, 5), status::kPoseTooSmall);
}

TEST_F(Blender, TracksWithoutABoneAreReportedAndBonesOutsideTheRangeKept) {
    // Track number to bone: track 0 drives the spine, track 1 nothing, track 2 the hand and track
    // 3 the helper.
    const uint32_t map[] = {kSpine, CModelBoneData::kNoBone, kHand, kHelper};
    const CPoseTrackSource mapped(sampled_, map, 4);
    for (float weight : {1.0f, 0.5f}) {
        fill(target_, 50.0f);
        CBlenderAnimation blender;
        setUpAnimation(blender, weight);
        blender.setTrackSource(&mapped);
        // The unbound track turns the status into kOutOfRange, but the other tracks are still
        // applied, so this status does not mean that the target is untouched.
        EXPECT_EQ(target_.applyAnimation(blender, data_->get(), 0, 5), status::kOutOfRange) << weight;
        // Track 0 drives the spine with entry 0 of the sampled pose; track 3's helper lies outside.
        EXPECT_NE(result(kSpine).translation.x, 51.0f) << weight;
        EXPECT_NE(result(kHand).translation.x, 54.0f) << weight;
        EXPECT_EQ(result(kHelper).translation.x, 57.0f) << weight;
        // A bone without a track keeps the target's value 50. It does not take the pose below,
        // whose root has x 1.
        EXPECT_EQ(result(0).translation.x, 50.0f) << weight;  // no track
    }
}

// The table is read from the blender's pose, not from the target. Bones 3 and 5 swap translations
// with x negated: arm_L gets -7 from sampled x 7, and arm_R gets -5 from 5.
TEST_F(Blender, MirrorTableOfTheBlendersPoseMirrorsTheResult) {
    CBlenderAnimation blender;
    setUpAnimation(blender, 1.0f);
    const kvAnimation::MirrorPairEntry pair{kvAnimation::kMirrorAxisX, kvAnimation::kMirrorTranslation, 3, 5};
    blender.getPose().attachMirrorTable(kvAnimation::createMirrorTable(nullptr, 0, &pair, 1));
    ASSERT_EQ(target_.applyAnimation(blender, data_->get(), 0, kBones), status::kOk);
    expectVector(result(3).translation, -sampled(5).translation.x, 0, 0, "arm_L");
    expectVector(result(5).translation, -sampled(3).translation.x, 0, 0, "arm_R");
}

TEST_F(Blender, PlaysAnAnimationThroughItsSampler) {
    // Two tracks by bone id: the spine moves from x 0 to x 4, the hand turns from 0 to 1 about Z.
    datatool::OmoSource animation;
    animation.frameCount = 2;
    datatool::OmoTrack spine, hand;
    spine.boneId = data_->get()->getBoneId(kSpine);
    hand.boneId = data_->get()->getBoneId(kHand);
    // One key per frame, written as x, y, z, w. With two frames, time 0.5 lies midway between the
    // keys.
    spine.components[datatool::kOmoTranslation] = datatool::OmoChannel{0, {{0, 1, 0, 1}, {4, 1, 0, 1}}};
    hand.components[datatool::kOmoRotation] =
        datatool::OmoChannel{0, {{0, 0, 0, 1}, {0, 0, std::sin(0.5f), std::cos(0.5f)}}};
    animation.tracks = {spine, hand};
    std::vector<uint8_t> block = datatool::writeOmo(animation);

    CBlenderAnimation blender;
    // Setup comes before attach, as it gives the sampler a map with one entry per bone, which the
    // loop below then fills.
    ASSERT_EQ(blender.setup(kBones, data_->get()), status::kOk);
    kvAnimation::CAnimationSampler& sampler = blender.getSampler();
    ASSERT_EQ(sampler.attach(block.data(), block.size()), 0u);
    for (uint32_t track = 0; track < sampler.getTrackCount(); ++track) {
        // Tracks name their bones by id while the sampler writes by index, so each track has to be
        // resolved through the bone data.
        sampler.setMapEntry(track, data_->get()->findBoneById(animation.tracks[track].boneId));
    }
    sampler.setFrameTime(0.5f);
    ASSERT_EQ(target_.applyAnimation(blender, data_->get(), 0, kBones), status::kOk);
    // Midway from x 0 to x 4 gives 2, and the hand below is midway from angle 0 to 1.
    expectVector(result(kSpine).translation, 2, 1, 0, "spine");
    expectRotation(result(kHand).rotation, aboutZ(0.5f), "hand");
    // The hand's track has no translation: its bind translation (0.5, 0, 0) times its bind scale 2.
    expectVector(result(kHand).translation, 1, 0, 0, "hand");

    // Stopping puts the bones the animation drove back to the bind pose, and only those.
    ASSERT_EQ(target_.setFromBindForAnimation(data_->get(), sampler), status::kOk);
    expectVector(result(kSpine).translation, 0, 1, 0, "spine at bind");
    expectRotation(result(kHand).rotation, data_->get()->getBindRotation(kHand), "hand at bind");
    // The root had no track, so it still holds the 50 from the fixture's fill.
    expectVector(result(0).translation, 50, 0, 0, "root untouched");
}

// Runs the same blend twice, over the whole skeleton and over the first kLowBones bones, and
// expects the same status and the same values for the shared bones.
TEST_F(Blender, TheFirstBonesAloneGiveWhatTheWholePoseGivesThem) {
    // Four tracks: the spine, the hand, the root and one without a bone; the first bones alone walk
    // only the tracks bound to them.
    datatool::OmoSource animation;
    animation.frameCount = 2;
    datatool::OmoTrack track;
    track.components[datatool::kOmoTranslation] = datatool::OmoChannel{0, {{0, 1, 0, 1}, {4, 1, 3, 1}}};
    track.components[datatool::kOmoRotation] =
        datatool::OmoChannel{0, {{0, 0, 0, 1}, {0, 0, std::sin(0.5f), std::cos(0.5f)}}};
    animation.tracks.assign(4, track);
    std::vector<uint8_t> block = datatool::writeOmo(animation);
    const uint32_t bones[] = {kSpine, kHand, 0, CModelBoneData::kNoBone};

    struct Case {
        float weight;
        uint32_t additive;
        uint32_t unbound;  // the bone of the last track
        uint32_t status;
    };
    // A last track without a bone must give kOutOfRange on both runs, even though the short run
    // may skip tracks. Bound to the helper or the head, it gives kOk. Weights 1 and 0.5 and the
    // additive mode are covered.
    const Case cases[] = {{1.0f, 0, CModelBoneData::kNoBone, status::kOutOfRange},
                          {0.5f, 0, CModelBoneData::kNoBone, status::kOutOfRange},
                          {0.5f, 1, CModelBoneData::kNoBone, status::kOutOfRange},
                          {1.0f, 0, kHelper, status::kOk},
                          {0.5f, 0, 2, status::kOk}};
    for (const Case& c : cases) {
        CBlenderAnimation blender;
        ASSERT_EQ(blender.setup(kBones, data_->get()), status::kOk);
        fill(blender.getPose(), 1.0f);
        blender.getFade() = fixedWeight(c.weight);
        blender.setAdditive(c.additive);
        kvAnimation::CAnimationSampler& sampler = blender.getSampler();
        ASSERT_EQ(sampler.attach(block.data(), block.size()), 0u);
        for (uint32_t t = 0; t < 3; ++t) sampler.setMapEntry(t, bones[t]);
        // The last track's bone comes from the case, so the same animation block serves each of
        // them.
        sampler.setMapEntry(3, c.unbound);
        sampler.setFrameTime(0.25f);
        CPose whole;
        ASSERT_EQ(whole.setup(kBones, data_->get()), status::kOk);
        fill(whole, 50.0f);
        fill(target_, 50.0f);
        EXPECT_EQ(whole.applyAnimation(blender, data_->get(), 0, kBones), c.status) << c.weight;
        EXPECT_EQ(target_.applyAnimation(blender, data_->get(), 0, kvAnimation::CAnimationSampler::kLowBones),
                  c.status)
            << c.weight;
        for (uint32_t bone = 0; bone < kBones; ++bone) {
            const PoseEntry& got = result(bone);
            // Bones past the short range must keep the fill value exactly, for example 58 for bone
            // 8.
            if (bone >= kvAnimation::CAnimationSampler::kLowBones) {
                EXPECT_EQ(got.translation.x, 50.0f + static_cast<float>(bone)) << bone << " kept";
                continue;
            }
            const PoseEntry& expected = whole.getEntries()[bone];
            // Compared byte for byte, with no tolerance: the short run must do the same arithmetic
            // as the full one, or a bone would shift when the range changes.
            EXPECT_EQ(std::memcmp(&got.translation, &expected.translation, sizeof(got.translation)), 0)
                << bone;
            EXPECT_EQ(std::memcmp(&got.rotation, &expected.rotation, sizeof(got.rotation)), 0) << bone;
            EXPECT_EQ(std::memcmp(&got.scale, &expected.scale, sizeof(got.scale)), 0) << bone;
        }
        whole.release();
    }
}

// ---- pose blending

class PoseBlender : public Blender {
protected:
    void SetUp() override {
        Blender::SetUp();
        ASSERT_EQ(owned_.emplace().setup(kBones, data_->get()), status::kOk);
        fill(blender_.getPose(), 1.0f);
        fill(blender_.getSecondPose(), 2.0f);
    }
    void TearDown() override {
        // The blender is destroyed before the base teardown, while the bone data and the base
        // fixture it was set up on still exist.
        owned_.reset();
        Blender::TearDown();
    }
    const PoseEntry& b(uint32_t bone) const { return blender_.getSecondPose().getEntries()[bone]; }

    std::optional<CBlenderPose> owned_;
    CBlenderPose& blender_ = *owned_;
};

// Uses a new blender because the fixture has already overwritten pose B of its own.
TEST_F(PoseBlender, SetupPutsTheSecondPoseAtTheBindPose) {
    CBlenderPose fresh;
    ASSERT_EQ(fresh.setup(kBones, data_->get()), status::kOk);
    CPose bind;
    ASSERT_EQ(bind.setup(kBones, data_->get()), status::kOk);
    ASSERT_EQ(bind.setFromBind(data_->get(), 0, kBones), status::kOk);
    EXPECT_EQ(std::memcmp(fresh.getSecondPose().getEntries(), bind.getEntries(), kBones * sizeof(PoseEntry)),
              0);
}

// Weight 0 gives A and weight 1 gives B. In between, the spine's x is 2 + weight * (3 - 2), so
// 0.25 gives 2.25, and the angle goes from 0.2 to 0.25.
TEST_F(PoseBlender, WeightMovesFromPoseAToPoseB) {
    struct Case {
        float weight;
        float translation;
        float turn;  // of the spine about Z: A 0.2, B 0.4
    };
    for (const Case c : {Case{0.0f, 2, 0.2f}, Case{1.0f, 3, 0.4f}, Case{0.9999995f, 3, 0.4f},
                         Case{0.5f, 2.5f, 0.3f}, Case{0.25f, 2.25f, 0.25f}}) {
        blender_.getFade() = fixedWeight(c.weight);
        ASSERT_EQ(target_.applyPoseBlender(blender_, 0, kBones), status::kOk);
        const std::string what = "weight " + std::to_string(c.weight);
        expectVector(result(kSpine).translation, c.translation, 0, 0, what);
        expectRotation(result(kSpine).rotation, aboutZ(c.turn), what);
    }
}

TEST_F(PoseBlender, MaskedOutBonesAndOutsidePosesAreHonoured) {
    CPose outsideA;
    ASSERT_EQ(outsideA.setup(kBones, data_->get()), status::kOk);
    fill(outsideA, 7.0f);
    // The blender is given the address of the outside pose, so that pose has to live until the
    // blend has been applied.
    blender_.setPoseA(&outsideA);
    blender_.setPoseB(&sampled_);
    blender_.setMaskRange(0, 2, 3);
    blender_.getFade() = fixedWeight(1.0f);
    ASSERT_EQ(target_.applyPoseBlender(blender_, 0, kBones), status::kOk);
    expectVector(result(kSpine).translation, sampled(kSpine).translation.x, 0, 0, "B is the sampled pose");
    // A masked-out bone takes pose A even at weight 1: base 7 plus bone 2 gives x 9.
    expectVector(result(2).translation, 9, 0, 0, "masked-out head takes outside A");
}

// The dot product with A is 0.3 in both cases, so the sign of B's y alone decides whether B is
// negated. A positive y gives A - B, with w 0.7 / sqrt(1.4) = 0.592; a negative y gives A + B,
// with w 1.3 / sqrt(2.6) = 0.806.
TEST_F(PoseBlender, NearlyPerpendicularRotationsFollowTheSignOfBsY) {
    // A is the identity; B has cosine 0.3 with it. At half weight the sine form weighs both alike, so
    // the result points along A + B, or along A - B once B was negated.
    const float x = std::sqrt(1.0f - 0.2f * 0.2f - 0.3f * 0.3f);
    struct Case {
        float y;
        float sign;
    };
    for (const Case c : {Case{0.2f, -1.0f}, Case{-0.2f, 1.0f}}) {
        blender_.getPose().getEntries()[kSpine].rotation = {0, 0, 0, 1};
        blender_.getSecondPose().getEntries()[kSpine].rotation = {x, c.y, 0, 0.3f};
        blender_.getFade() = fixedWeight(0.5f);
        ASSERT_EQ(target_.applyPoseBlender(blender_, 0, kBones), status::kOk);
        const vgQuaternion along{c.sign * x, c.sign * c.y, 0, 1 + c.sign * 0.3f};
        const float length = std::sqrt(along.x * along.x + along.y * along.y + along.w * along.w);
        expectRotation(result(kSpine).rotation, {along.x / length, along.y / length, 0, along.w / length},
                       "y " + std::to_string(c.y));
    }
}

TEST_F(PoseBlender, OpposedRotationsTakeTheShortArc) {
    blender_.getPose().getEntries()[kSpine].rotation = aboutZ(0.2f);
    const vgQuaternion far = aboutZ(0.6f);
    // Negating the four components leaves the rotation the same but makes the dot product with A
    // negative. The blend has to flip the sign back to meet at 0.4, midway between 0.2 and 0.6.
    blender_.getSecondPose().getEntries()[kSpine].rotation = {-far.x, -far.y, -far.z, -far.w};
    blender_.getFade() = fixedWeight(0.5f);
    ASSERT_EQ(target_.applyPoseBlender(blender_, 0, kBones), status::kOk);
    expectRotation(result(kSpine).rotation, aboutZ(0.4f), "short arc");
}

// With two zero quaternions there is no direction to normalise, so the result must fall back to
// the identity.
TEST_F(PoseBlender, DegenerateRotationsGiveTheIdentity) {
    blender_.getPose().getEntries()[kSpine].rotation = {0, 0, 0, 0};
    blender_.getSecondPose().getEntries()[kSpine].rotation = {0, 0, 0, 0};
    blender_.getFade() = fixedWeight(0.5f);
    ASSERT_EQ(target_.applyPoseBlender(blender_, 0, kBones), status::kOk);
    expectRotation(result(kSpine).rotation, {0, 0, 0, 1}, "identity");
}

TEST_F(PoseBlender, ApplyChecksItsArgumentsAndCutsTheRange) {
    CPose empty, small;
    ASSERT_EQ(small.setup(5, data_->get()), status::kOk);
    EXPECT_EQ(empty.applyPoseBlender(blender_, 0, 1), status::kNotSetUp);
    EXPECT_EQ(target_.applyPoseBlender(blender_, 3, 2), status::kOutOfRange);
    // A first bone equal to the bone count is refused, even though the range itself is empty.
    EXPECT_EQ(target_.applyPoseBlender(blender_, kBones, kBones), status::kOutOfRange);
    EXPECT_EQ(small.applyPoseBlender(blender_, 0, 5), status::kPoseTooSmall);
    blender_.getFade() = fixedWeight(1.0f);
    // Here an end past the last bone is cut to the bone count, while applyAnimation refuses one.
    // Bones 6 to 8 are written and bone 5 keeps 55.
    EXPECT_EQ(target_.applyPoseBlender(blender_, 6, 1000), status::kOk);
    expectVector(result(5).translation, 55, 0, 0, "before the range");
    expectVector(result(8).translation, b(8).translation.x, 0, 0, "last bone");
    vgVector t;
    vgQuaternion r;
    // Both calls are expected to fail, so one vector can serve as translation and scale output,
    // and the values are not read.
    EXPECT_EQ(blender_.blendPoseBone(kBones, &t, &r, &t), status::kOutOfRange);
    EXPECT_EQ(CBlenderPose().blendPoseBone(0, &t, &r, &t), status::kNotSetUp);
}

}  // namespace
