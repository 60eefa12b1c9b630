// The animation lines object: initialisation that keeps what it had on failure, the line blenders'
// fades, the scale modes a first animation writes, and the matrix operations on descendants.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "model_bone_data_fixture.h"
#include "pose_fixture.h"
#include "presentation/anim/anim_status.h"
#include "presentation/anim/animation_line.h"
#include "presentation/anim/animation_multiline_abstract.h"
#include "presentation/anim/pose_math.h"
#include "presentation/anim/pose_output_ex.h"
#include "tools/datatool/omo_writer.h"

namespace {

using namespace anim_test;
using kvAnimation::BlendFade;
using kvAnimation::CAnimationMultilineAbstract;
namespace pm = kvAnimation::pose_math;
namespace status = kvAnimation::anim_status;

// body(): 0 root, 1 spine, 2 head, 3 arm_L, 4 hand_L, 5 arm_R, 6 hand_R (group 0), 7 helper, 8 col.
constexpr uint32_t kSpine = 1;
constexpr uint32_t kArm = 3;
constexpr uint32_t kHand = 4;

// Two frames turning the arm and moving the spine, with the given scale mode.
std::vector<uint8_t> armAnimation(uint16_t scaleMode) {
    datatool::OmoSource source;
    source.frameCount = 2;
    source.scaleMode = scaleMode;
    for (uint32_t bone : {kSpine, kArm}) {
        datatool::OmoTrack track;
        track.boneId = 100 + bone;
        track.components[datatool::kOmoRotation] = datatool::OmoChannel{
            0, {{0, 0, std::sin(0.2f), std::cos(0.2f)}, {0, 0, std::sin(0.3f), std::cos(0.3f)}}};
        source.tracks.push_back(track);
    }
    return datatool::writeOmo(source);
}

class AnimationMultiline : public LibraryHeapTest {
protected:
    void SetUp() override {
        LibraryHeapTest::SetUp();
        data_ = std::make_unique<BuiltBoneData>(body());
        output_.emplace();
        player_.emplace();
        ASSERT_EQ(player_->initialize(data_->get(), &*output_, 3, 3, -1, 1.0f), status::kOk);
    }
    // Objects on the library heap go before it does.
    void TearDown() override {
        player_.reset();
        output_.reset();
        LibraryHeapTest::TearDown();
    }

    std::unique_ptr<BuiltBoneData> data_;
    std::optional<kvAnimation::CPoseOutputEx> output_;
    std::optional<CAnimationMultilineAbstract> player_;
};

TEST_F(AnimationMultiline, FailedInitialisationKeepsTheOldLines) {
    kvAnimation::CAnimationLine* line = player_->getLine(0);
    EXPECT_EQ(player_->initialize(data_->get(), &*output_, 3, 0, -1, 1.0f), status::kNoLines);
    EXPECT_EQ(player_->getLine(0), line);
    EXPECT_EQ(player_->getLineCount(), 3u);
    {
        const HeapExhaustion exhausted;
        EXPECT_EQ(player_->initialize(data_->get(), &*output_, 3, 5, -1, 1.0f), status::kNoMemory);
    }
    EXPECT_EQ(player_->getLine(0), line);
    EXPECT_EQ(player_->getLineCount(), 3u);
    EXPECT_EQ(player_->reinitialize(), status::kOk);
    EXPECT_EQ(player_->getBoneCount(), 9u);
    EXPECT_TRUE(output_->isGroup2Ready());
}

TEST_F(AnimationMultiline, SmoothBackFadeRunsFromTheTargetToTheStart) {
    BlendFade& fade = player_->getLineBlender(1)->getFade();
    fade = {kvAnimation::kFadeSmoothBack, 0.0f, 10.0f, 0.0f, 1.0f, 0.0f};
    player_->advanceWeight(1, 0.0f);
    EXPECT_FLOAT_EQ(fade.weight, 1.0f);
    player_->advanceWeight(1, 5.0f);
    EXPECT_FLOAT_EQ(fade.weight, 0.5f);
    player_->advanceWeight(1, 5.0f);
    EXPECT_FLOAT_EQ(fade.weight, 0.0f);
    // A line index at the line count does nothing.
    fade.elapsed = 0.0f;
    player_->advance(3, 5.0f);
    EXPECT_FLOAT_EQ(fade.elapsed, 0.0f);
}

TEST_F(AnimationMultiline, FirstAnimationOnALineWritesItsScaleMode) {
    std::vector<uint8_t> first = armAnimation(2);
    std::vector<uint8_t> second = armAnimation(1);
    ASSERT_EQ(player_->play(0, first.data(), first.size(), BlendFade{}, false, 0, 0, 0.0f), status::kOk);
    EXPECT_TRUE(output_->isAnimated());
    EXPECT_EQ(output_->getEntries()[kSpine].scaleMode, 2u);
    EXPECT_EQ(output_->getEntries()[kArm].scaleMode, 2u);
    EXPECT_EQ(output_->getEntries()[kHand].scaleMode, 0u);
    // The line is busy: the modes stay.
    ASSERT_EQ(player_->play(0, second.data(), second.size(), BlendFade{}, false, 0, 0, 0.0f), status::kOk);
    EXPECT_EQ(output_->getEntries()[kArm].scaleMode, 2u);
    // Stopping puts the driven bones back into the bind pose with mode 0.
    player_->stopLine(0, 0);
    EXPECT_EQ(output_->getEntries()[kArm].scaleMode, 0u);
    EXPECT_TRUE(player_->getLine(0)->isEmpty());
    EXPECT_EQ(player_->play(3, first.data(), first.size(), BlendFade{}, false, 0, 0, 0.0f),
              status::kBadArgument);
}

TEST_F(AnimationMultiline, EvaluatesAndUpdatesEveryGroup) {
    std::vector<uint8_t> block = armAnimation(0);
    ASSERT_EQ(player_->play(0, block.data(), block.size(), BlendFade{}, false, 0, 0, 0.0f), status::kOk);
    player_->advance(-1, 0.5f);
    ASSERT_EQ(player_->evaluate(), status::kOk);
    const vgMatrix44 root;
    ASSERT_EQ(player_->updateGroup0(&root), status::kOk);
    EXPECT_EQ(player_->updateGroup1(), status::kGroup1Empty);
    ASSERT_EQ(player_->updateGroup2(), status::kOk);
    ASSERT_EQ(player_->updateGroup3(), status::kOk);
    // The arm at 0.5 turned half-way between its two frames.
    const vgQuaternion* arm = player_->getBoneRotation(kArm);
    EXPECT_NEAR(2.0f * std::atan2(arm->z, arm->w), 0.5f, 1e-3f);
    EXPECT_TRUE(allFinite(player_->getMatrices(), player_->getBoneCount()));
}

TEST_F(AnimationMultiline, DescendantOperationsLeaveTheBoneOrMoveTheSubtreeRigidly) {
    ASSERT_EQ(player_->evaluate(), status::kOk);
    ASSERT_EQ(player_->updateGroup0(nullptr), status::kOk);
    vgMatrix44* m = player_->getMatrices();
    const std::vector<vgMatrix44> before(m, m + 9);

    const vgMatrix44 shift = pm::eulerMatrix(0, 0, 0, {0, 0, 3, 1});
    ASSERT_EQ(player_->transformDescendants(shift, kArm, 0, 9), status::kOk);
    EXPECT_TRUE(sameBytes(m[kArm], before[kArm]));
    EXPECT_NEAR(translationOf(m[kHand]).z, translationOf(before[kHand]).z + 3.0f, 1e-5f);
    EXPECT_TRUE(sameBytes(m[kSpine], before[kSpine]));
    std::copy(before.begin(), before.end(), m);

    // The arm moved and turned: the hand keeps its place relative to it.
    const vgMatrix44 target = pm::eulerMatrix(0.4f, -0.2f, 1.0f, {1, 2, 3, 1});
    ASSERT_EQ(player_->setBoneMatrix(target, kArm), status::kOk);
    EXPECT_TRUE(sameBytes(m[kArm], target));
    const vgMatrix44 inverseBefore = kvAnimation::inverseMatrix44(&before[kArm]);
    const vgMatrix44 inverseAfter = kvAnimation::inverseMatrix44(&m[kArm]);
    const vgMatrix44 relativeBefore = kvAnimation::multiplyMatrix44(&before[kHand], &inverseBefore);
    const vgMatrix44 relativeAfter = kvAnimation::multiplyMatrix44(&m[kHand], &inverseAfter);
    EXPECT_TRUE(matricesNear(relativeAfter, relativeBefore, 1e-4f));
    EXPECT_TRUE(sameBytes(m[kSpine], before[kSpine]));
    EXPECT_EQ(player_->setBoneMatrix(target, 9), status::kOutOfRange);

    // Recomputing the arm's subtree from the pose puts the hand back; bones before first stay.
    ASSERT_EQ(player_->updateBoneAndDescendants(nullptr, kArm, kHand, 9), status::kOk);
    EXPECT_TRUE(matricesNear(m[kHand], kvAnimation::multiplyMatrix44(&relativeBefore, &m[kArm]), 1e-4f));
}

}  // namespace
