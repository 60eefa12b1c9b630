// The skeleton animation component on builder-made pack lists: binding with the name filter, the
// animation sets, playing with and without a fade, the time advance, the layer settings, the
// root-translation override and the queries before and after a bind.
#include "presentation/animation_component.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../../../tools/datatool/record_presentation_writers.h"
#include "../../../tools/datatool/swing_decay_writer.h"
#include "../../../tools/datatool/vbn_source.h"
#include "../../../tools/datatool/vbn_writer.h"
#include "anim/model_bone_data_fixture.h"
#include "anim/pose_fixture.h"
#include "base/resource/swing_bone_ignore_data_file_handle.h"
#include "presentation/anim/pose_output_ex.h"
#include "presentation/anim/swing_bone_set.h"
#include "skeleton_list_fixture.h"
#include "tools/datatool/swb_source.h"

namespace {

using external_component::CAnimationComponent;
using external_component::isResourceNameRejected;
using kvAnimation::vgMatrix44;
using namespace skeleton_test;

// Translations of bones 0 and 1 per frame: x0 and x1, moving by step each frame.
std::vector<uint8_t> translationAnimation(int frames, float x0, float x1, float step = 0.0f) {
    // The qualifier is needed: without it the call would look up this function's own name first
    // and not find the fixture's version, which takes a list of bones.
    return skeleton_test::translationAnimation(frames, {0, 1}, {x0, x1}, step);
}

class AnimationComponentTest : public skeleton_test::LibraryHeapCase {
protected:
    void SetUp() override {
        LibraryHeapCase::SetUp();
        skeleton_ = datatool::writeBoneData(
            datatool::boneDataFromJson(anim_test::readSampleJson("skeleton_sample.json")));
    }
    void TearDown() override {
        // The component is destroyed before the heap goes down, since TearDown runs ahead of the
        // destructors of the fixture's members.
        component_.reset();
        LibraryHeapCase::TearDown();
    }

    std::shared_ptr<vesk::ResourceData> bones(const std::string& name = "skeleton") {
        return boneResource(skeleton_, name);
    }
    std::shared_ptr<vesk::ResourceData> animation(const std::string& name, const std::vector<uint8_t>& bytes,
                                                  bool loaded = true) {
        return animationResource(name, bytes, loaded);
    }
    // Binds the sample skeleton with the fighter's filter and the animations given.
    void bindWith(std::vector<std::shared_ptr<vesk::ResourceData>> animations, int layers = 12) {
        // The skeleton goes in front of the animations in the same list, which then serves both
        // for finding the skeleton and as the animation set named "set".
        animations.insert(animations.begin(), bones());
        component_ = std::make_unique<CAnimationComponent>(2, layers);
        // The four strings after the set name are in the order of isResourceNameRejected: required
        // suffix, excluded suffix, required prefix, excluded prefix. Only names ending in "_CAM"
        // are left out here.
        component_->bindSkeletonFromList(listOf(std::move(animations)), "set", nullptr, "_CAM", nullptr,
                                         nullptr, 1.0f);
        ASSERT_TRUE(component_->isBound());
    }
    // Returns a copy, so a value taken before a later pose write does not change with it.
    vgMatrix44 pose(int bone) const { return component_->getOutputMatrices()[bone]; }
    // Binds a walk that moves bones 0 and 1 every frame and plays it on layer 0 at weight 1.
    void bindWalkingAtFullWeight() {
        bindWith({animation("walk", translationAnimation(8, 1.0f, 0.5f, 0.25f))});
        ASSERT_EQ(component_->playAnimation("set", "walk", 0, 0.0f), CAnimationComponent::kOk);
        component_->setLayerTargetWeight(0, 1.0f);
    }

    std::vector<uint8_t> skeleton_;
    std::unique_ptr<CAnimationComponent> component_;
};

TEST(ResourceNameFilter, RejectsByTheFourStrings) {
    struct Case {
        const char* name;
        const char* requiredSuffix;
        const char* excludedSuffix;
        const char* requiredPrefix;
        const char* excludedPrefix;
        bool rejected;
    };
    // Null stands for a condition not set, but a null name is rejected even with no conditions. A
    // suffix has to match at the very end: "002_CAMERA" contains "_CAM" without ending in it, and
    // "CAM" is shorter than the suffix and so cannot end in it.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, true},
        {"anything", nullptr, nullptr, nullptr, nullptr, false},
        {"002_idle_CAM", nullptr, "_CAM", nullptr, nullptr, true},
        {"_CAM", nullptr, "_CAM", nullptr, nullptr, true},
        {"CAM", nullptr, "_CAM", nullptr, nullptr, false},
        {"002_CAMERA", nullptr, "_CAM", nullptr, nullptr, false},
        {"002_idle", "_idle", nullptr, nullptr, nullptr, false},
        {"002_walk", "_idle", nullptr, nullptr, nullptr, true},
        {"002_walk", nullptr, nullptr, "002", nullptr, false},
        {"001_walk", nullptr, nullptr, "002", nullptr, true},
        {"001_walk", nullptr, nullptr, nullptr, "001", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isResourceNameRejected(c.name, c.requiredSuffix, c.excludedSuffix, c.requiredPrefix,
                                         c.excludedPrefix),
                  c.rejected)
            << (c.name ? c.name : "(null)");
    }
}

TEST_F(AnimationComponentTest, BeforeABindEveryQueryAnswersNoSkeleton) {
    // A component of its own that is never bound. With 12 layers the valid indices are 0 to 11.
    CAnimationComponent component(2, 12);
    EXPECT_FALSE(component.isBound());
    EXPECT_EQ(component.getRootBoneIndex(), -1);
    EXPECT_EQ(component.findBoneIndex("root"), CAnimationComponent::kNoBone);
    EXPECT_EQ(component.getParentBoneIndex(1), CAnimationComponent::kNoBone);
    EXPECT_EQ(component.getBoneCount(), 0);
    EXPECT_STREQ(component.getBoneName(0), "");
    EXPECT_EQ(component.getOutputMatrices(), nullptr);
    EXPECT_EQ(component.getSecondaryMatrices(), nullptr);
    EXPECT_EQ(component.getAnimationMatrices(), nullptr);
    EXPECT_EQ(component.playAnimation("set", "idle", 0, 0.0f), CAnimationComponent::kMissing);
    EXPECT_EQ(component.setLayerSpeed(0, 0.0f), CAnimationComponent::kMissing);
    // The layer index is judged before the skeleton: 12 is a bad layer even with nothing bound,
    // while layer 0 above reports what is missing.
    EXPECT_EQ(component.setLayerSpeed(12, 0.0f), CAnimationComponent::kBadLayer);
    EXPECT_EQ(component.setLayerBlendSpeed(-1, 0.0f), CAnimationComponent::kBadLayer);
    // Posing without a skeleton has to return without doing anything, so a caller may run its
    // frame before the bind is done.
    component.calcPose();
    component.calcSecondaryMotion(60);
    EXPECT_EQ(component.getOutputMatrices(), nullptr);
}

TEST_F(AnimationComponentTest, BindsTheFirstAcceptedSkeletonAndLeavesOutCameraResources) {
    const std::vector<uint8_t> idle = translationAnimation(4, 0.0f, 0.0f);
    // The same bytes under two names, so that only the name can decide which of them is accepted.
    bindWith({animation("idle", idle), animation("idle_CAM", idle)});
    EXPECT_EQ(component_->getBoneCount(), 43);
    EXPECT_EQ(component_->getRootBoneIndex(), 22);
    EXPECT_EQ(component_->findBoneIndex("hand_R"), 13u);
    EXPECT_EQ(component_->findBoneIndex("missing"), CAnimationComponent::kNoBone);
    EXPECT_EQ(component_->getParentBoneIndex(13), 12u);
    EXPECT_EQ(component_->getParentBoneIndex(0), CAnimationComponent::kNoBone);
    // The bones are numbered 0 to 42, so 43 is the first index past the end. It gets the same
    // answer as bone 0, which has no parent.
    EXPECT_EQ(component_->getParentBoneIndex(43), CAnimationComponent::kNoBone);
    EXPECT_STREQ(component_->getBoneName(13), "hand_R");
    // A bad index gives an empty string and not null, so the result can be compared or printed
    // without a check.
    EXPECT_STREQ(component_->getBoneName(-1), "");
    EXPECT_EQ(component_->playAnimation("set", "idle", 0, 0.0f), CAnimationComponent::kOk);
    EXPECT_EQ(component_->playAnimation("set", "idle_CAM", 0, 0.0f), CAnimationComponent::kMissing);
    EXPECT_EQ(component_->playAnimation("set", "idle", 12, 0.0f), CAnimationComponent::kBadLayer);
    EXPECT_EQ(component_->getAnimationFrameCount("set", "idle"), 4.0f);
    // An animation that was filtered out counts 0 frames, the same answer as for one that was
    // never there.
    EXPECT_EQ(component_->getAnimationFrameCount("set", "idle_CAM"), 0.0f);

    EXPECT_EQ(component_->unbindSkeleton(), 0);
    EXPECT_FALSE(component_->isBound());
    EXPECT_EQ(component_->getRootBoneIndex(), -1);
    // The unbind takes away the ability to play as well: the request that succeeded above now
    // finds nothing.
    EXPECT_EQ(component_->playAnimation("set", "idle", 0, 0.0f), CAnimationComponent::kMissing);
}

TEST_F(AnimationComponentTest, ANotLoadedListOrSkeletonBindsNothing) {
    CAnimationComponent component(2, 12);
    const auto skeleton = bones();
    // The skeleton resource itself is ready and only the list is still loading, so it is the state
    // of the list that stops the bind.
    component.bindSkeletonFromList(listOf({skeleton}, vesk::ResourceListData::kLoading), "set", nullptr,
                                   "_CAM", nullptr, nullptr, 1.0f);
    EXPECT_FALSE(component.isBound());
    // The call returns 0 although nothing was bound. Whether a bind took place has to be asked
    // from the component afterwards.
    EXPECT_EQ(component.bindSkeleton(listOf({skeleton}, vesk::ResourceListData::kLoading),
                                     vesk::ResourceHandleBase<vesk::ResourceData>(skeleton), "set", nullptr,
                                     nullptr, nullptr, nullptr, 1.0f),
              0);
    EXPECT_EQ(component.getRootBoneIndex(), -1);
    // A skeleton named as a camera resource is passed over.
    component.bindSkeletonFromList(listOf({bones("rig_CAM")}), "set", nullptr, "_CAM", nullptr, nullptr,
                                   1.0f);
    EXPECT_FALSE(component.isBound());
}

TEST_F(AnimationComponentTest, ASetRegisteredBeforeItsAnimationLoadedPlaysOnceLoaded) {
    bindWith({});
    const std::vector<uint8_t> walk = translationAnimation(8, 0.0f, 0.0f, 1.0f);
    const auto pending = animation("walk", walk, false);
    // Registering succeeds although the animation has no bytes yet. The set keeps the resource, so
    // its state is looked at when an animation is asked for, not when the set is added.
    EXPECT_EQ(component_->addAnimationSet(listOf({pending}), "000"), 0);
    EXPECT_EQ(component_->playAnimation("000", "walk", 0, 0.0f), CAnimationComponent::kMissing);
    EXPECT_EQ(component_->getAnimationFrameCount("000", "walk"), 0.0f);
    // The bytes are attached before the state is set to loaded, so the resource is not announced
    // as ready while it is still empty. No second registration is needed after that.
    ASSERT_TRUE(pending->attach(copyBytes(walk), walk.size()));
    pending->setState(vesk::ResourceData::kLoaded);
    EXPECT_EQ(component_->playAnimation("000", "walk", 0, 2.0f), CAnimationComponent::kOk);
    EXPECT_EQ(component_->getLayerFrame(0), 2.0f);
    EXPECT_EQ(component_->getLayerFrameCount(0), 8.0f);

    // The second registration of a set name keeps the first set.
    const std::vector<uint8_t> other = translationAnimation(3, 0.0f, 0.0f);
    // Returns 0 like the first registration but changes nothing: the set still answers with 8
    // frames and not the 3 of the new animation. To replace a set it has to be removed first.
    EXPECT_EQ(component_->addAnimationSet(listOf({animation("walk", other)}), "000"), 0);
    EXPECT_EQ(component_->getAnimationFrameCount("000", "walk"), 8.0f);
    EXPECT_EQ(component_->removeAnimationSet("000"), CAnimationComponent::kOk);
    EXPECT_EQ(component_->removeAnimationSet("000"), CAnimationComponent::kMissing);
}

TEST_F(AnimationComponentTest, AFadedPlayRaisesTheLayerWeightLinearly) {
    const std::vector<uint8_t> idle = translationAnimation(40, 0.0f, 0.0f);
    bindWith({animation("idle", idle)});
    ASSERT_EQ(component_->playAnimationFade("set", "idle", 3, 0.0f, 10.0f), CAnimationComponent::kOk);
    std::vector<float> weights;
    for (int i = 0; i <= 10; ++i) {
        // The weight is read before the time moves on, so sample i shows the state after i frames:
        // 0 at the start, 0.3 after three frames and 1 after ten.
        weights.push_back(component_->getLayerWeight(3));
        component_->advanceTime(-1, 1.0f);
    }
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(weights[i], 0.1f * static_cast<float>(i), 1e-6f) << i;

    // A fade of no length is complete at once: the layer stands at full weight before any time
    // passes.
    ASSERT_EQ(component_->playAnimationFade("set", "idle", 2, 0.0f, 0.0f), CAnimationComponent::kOk);
    EXPECT_EQ(component_->getLayerWeight(2), 1.0f);
}

TEST_F(AnimationComponentTest, AnAnimationAtItsLastFrameStandsStill) {
    const std::vector<uint8_t> shortOne = translationAnimation(4, 0.0f, 0.0f);
    bindWith({animation("short", shortOne)});
    ASSERT_EQ(component_->playAnimation("set", "short", 0, 0.0f), CAnimationComponent::kOk);
    for (int i = 0; i < 10; ++i) component_->advanceTime(0, 1.0f);
    const float stopped = component_->getLayerFrame(0);
    // Only a lower bound is checked, because a layer may stop at or a little past its frame count.
    // What matters is that a further advance no longer moves it.
    EXPECT_GE(stopped, 4.0f);
    component_->advanceTime(0, 1.0f);
    EXPECT_EQ(component_->getLayerFrame(0), stopped);
    // Playing the same animation again has to release the stop: the layer starts at frame 0 and
    // one advance takes it to 1.
    ASSERT_EQ(component_->playAnimation("set", "short", 0, 0.0f), CAnimationComponent::kOk);
    component_->advanceTime(0, 1.0f);
    EXPECT_EQ(component_->getLayerFrame(0), 1.0f);
}

TEST_F(AnimationComponentTest, TheRootTranslationComesFromTheCoveringLayers) {
    const std::vector<uint8_t> base = translationAnimation(4, 2.0f, 4.0f);
    const std::vector<uint8_t> over = translationAnimation(4, 10.0f, 20.0f);
    struct Case {
        const char* what;
        bool layer0;
        float layer3Weight;  // 0: layer 3 empty
        float root;
        float hips;
    };
    // Layer 3 takes its share first and layer 0 fills the rest: the root is 0.25 * 10 + 0.75 * 2 =
    // 4 and the hips 0.25 * 20 + 0.75 * 4 = 8.
    const Case cases[] = {
        {"layer 0 alone", true, 0.0f, 2.0f, 4.0f},
        {"layer 3 at 0.25 over layer 0", true, 0.25f, 0.25f * 10.0f + 0.75f * 2.0f,
         0.25f * 20.0f + 0.75f * 4.0f},
    };
    for (const Case& c : cases) {
        // Each case binds anew, so no layer or weight is carried over from the one before.
        bindWith({animation("base", base), animation("over", over)});
        if (c.layer0) {
            ASSERT_EQ(component_->playAnimation("set", "base", 0, 0.0f), CAnimationComponent::kOk);
            component_->setLayerTargetWeight(0, 1.0f);
        }
        if (c.layer3Weight > 0.0f) {
            ASSERT_EQ(component_->playAnimation("set", "over", 3, 0.0f), CAnimationComponent::kOk);
            component_->setLayerTargetWeight(3, c.layer3Weight);
        }
        component_->calcPose();
        EXPECT_NEAR(pose(0).m[3][0], c.root, 1e-4f) << c.what;
        // Output matrices already contain the parent, so the root's x is taken off to get back the
        // translation stored for bone 1.
        EXPECT_NEAR(pose(1).m[3][0] - pose(0).m[3][0], c.hips, 1e-4f) << c.what;
    }

    // Layer 3 alone at 0.5 overrides nothing: the blended translation stays.
    bindWith({animation("base", base), animation("over", over)});
    ASSERT_EQ(component_->playAnimation("set", "over", 3, 0.0f), CAnimationComponent::kOk);
    component_->setLayerTargetWeight(3, 0.5f);
    component_->calcPose();
    // An override would have put the root at 10. Half a weight with no layer beneath it does not
    // cover the root, so the value has to stay clearly below that.
    EXPECT_LT(pose(0).m[3][0], 10.0f - 1e-3f);
}

TEST_F(AnimationComponentTest, TheRootOverrideSamplesTheBlockPlayedNowAtTheSameFrame) {
    // Between the same key frames of three blocks: the root at 2 + f, at 10 + 2f, and at 2 + f again.
    const std::vector<uint8_t> walk = translationAnimation(8, 2.0f, 4.0f, 1.0f);
    const std::vector<uint8_t> run = translationAnimation(8, 10.0f, 4.0f, 2.0f);
    bindWith({animation("walk", walk), animation("run", run), animation("again", walk)});
    component_->setLayerTargetWeight(0, 1.0f);
    // The block changes while the frame stays, at 2.5 and again at 2.75. Keys remembered by frame
    // alone would give 4.5 for run at 2.5, where 10 + 2 * 2.5 = 15 is right. The fractional frames
    // make the sampling go between two keys.
    const struct {
        const char* name;
        float frame;
        float root;
    } steps[] = {
        {"walk", 1.5f, 3.5f}, {"walk", 2.5f, 4.5f}, {"run", 2.5f, 15.0f},
        {"again", 2.5f, 4.5f}, {"run", 2.75f, 15.5f}, {"walk", 2.75f, 4.75f},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(component_->playAnimation("set", step.name, 0, step.frame), CAnimationComponent::kOk);
        // The partial pose samples the root first and the full pose follows at the same frame.
        // Both have to give the same root, whether or not the second reuses what the first one
        // found.
        component_->calcPoseUpTo(1);
        EXPECT_NEAR(pose(0).m[3][0], step.root, 1e-5f) << step.name << " at " << step.frame;
        component_->calcPose();
        EXPECT_NEAR(pose(0).m[3][0], step.root, 1e-5f) << step.name << " at " << step.frame;
    }
}

TEST_F(AnimationComponentTest, ALayerReplayedFollowsItsSetsAndItsFrame) {
    // The root at 2 + f and the hips 4 + f above it; the other walk at 10.
    const std::vector<uint8_t> walk = translationAnimation(8, 2.0f, 4.0f, 1.0f);
    const std::vector<uint8_t> other = translationAnimation(8, 10.0f, 4.0f);
    bindWith({animation("walk", walk)});
    component_->setLayerTargetWeight(0, 1.0f);
    // The animation name is always "walk", so the set name and the frame are the only inputs that
    // can change the answer. The result is the root's x after the partial and the full pose.
    const auto rootAt = [&](const char* set, float frame) {
        EXPECT_EQ(component_->playAnimation(set, "walk", 0, frame), CAnimationComponent::kOk);
        component_->calcPoseUpTo(1);
        component_->calcPose();
        return pose(0).m[3][0];
    };
    EXPECT_NEAR(rootAt("set", 0.0f), 2.0f, 1e-5f);
    // The same request once more and, after a jump to frame 3, back at frame 0: a remembered
    // request has to give the frame asked for and not the last one sampled.
    EXPECT_NEAR(rootAt("set", 0.0f), 2.0f, 1e-5f);
    EXPECT_NEAR(rootAt("set", 3.0f), 5.0f, 1e-5f);
    EXPECT_NEAR(rootAt("set", 0.0f), 2.0f, 1e-5f);

    // The layer found "walk" in "set" before; another set of the same animation name, then the set
    // gone and registered again with other bytes.
    ASSERT_EQ(component_->addAnimationSet(listOf({animation("walk", other)}), "000"), 0);
    // Both sets hold a "walk", and the layer has just used the one in "set". A lookup remembered
    // by animation name alone would give 2 here and not 10.
    EXPECT_NEAR(rootAt("000", 0.0f), 10.0f, 1e-5f);
    EXPECT_EQ(component_->removeAnimationSet("000"), CAnimationComponent::kOk);
    EXPECT_EQ(component_->playAnimation("000", "walk", 0, 0.0f), CAnimationComponent::kMissing);
    ASSERT_EQ(component_->addAnimationSet(listOf({animation("walk", walk)}), "000"), 0);
    // The set has its old name but other bytes: 2 + 2 = 4 from the new walk. A result of 10 would
    // mean the layer still used the block of the removed set.
    EXPECT_NEAR(rootAt("000", 2.0f), 4.0f, 1e-5f);
    // Clearing takes the registered sets away while the skeleton stays bound, so the request that
    // worked a moment ago finds nothing.
    component_->clearAnimations();
    EXPECT_EQ(component_->playAnimation("000", "walk", 0, 0.0f), CAnimationComponent::kMissing);
}

TEST_F(AnimationComponentTest, ALayerAskingAgainSeesEveryChangeOfItsRequestAndOfTheSets) {
    const std::vector<uint8_t> still = translationAnimation(4, 1.0f, 0.5f);
    const char* const names[] = {"a", "ab", "abc", "abcdefg", "stand_01", "walk_forward_01",
                                 "walk_forward_fast_01"};
    std::vector<std::shared_ptr<vesk::ResourceData>> animations;
    for (const char* name : names) animations.push_back(animation(name, still));
    bindWith(animations);
    enum Change { kNone, kAddSet, kRemoveSet };
    // One layer asks in this order; each request differs from the one before in one input (names by
    // one byte, at the start, the middle or the end of names of every length), or the sets change.
    const struct {
        Change change;
        const char* set;
        const char* name;
        int expected;
    } steps[] = {
        {kNone, "set", "abc", CAnimationComponent::kOk},
        {kNone, "set", "abd", CAnimationComponent::kMissing},
        {kNone, "set", "abd", CAnimationComponent::kMissing},
        {kNone, "set", "abc", CAnimationComponent::kOk},
        {kNone, "set", "xbc", CAnimationComponent::kMissing},
        {kNone, "set", "ab", CAnimationComponent::kOk},
        {kNone, "set", "ac", CAnimationComponent::kMissing},
        {kNone, "set", "a", CAnimationComponent::kOk},
        {kNone, "set", "b", CAnimationComponent::kMissing},
        {kNone, "set", "", CAnimationComponent::kMissing},
        {kNone, "set", "abcdefg", CAnimationComponent::kOk},
        {kNone, "set", "abcdxfg", CAnimationComponent::kMissing},
        {kNone, "set", "stand_01", CAnimationComponent::kOk},
        {kNone, "set", "stand_02", CAnimationComponent::kMissing},
        {kNone, "set", "walk_forward_01", CAnimationComponent::kOk},
        {kNone, "set", "walk_foxward_01", CAnimationComponent::kMissing},
        {kNone, "set", "walk_forward_01", CAnimationComponent::kOk},
        {kNone, "set", "walk_forwerd_01", CAnimationComponent::kMissing},
        {kNone, "set", "walk_forward_fast_01", CAnimationComponent::kOk},
        {kNone, "set", "walk_forwxrd_fast_01", CAnimationComponent::kMissing},
        {kNone, "set", "walk_forward_fast_01", CAnimationComponent::kOk},
        {kNone, "sat", "walk_forward_fast_01", CAnimationComponent::kMissing},
        {kNone, "000", "ab", CAnimationComponent::kMissing},
        {kAddSet, "000", "ab", CAnimationComponent::kOk},
        {kNone, "000", "abc", CAnimationComponent::kMissing},
        {kRemoveSet, "000", "ab", CAnimationComponent::kMissing},
        {kAddSet, "000", "abc", CAnimationComponent::kMissing},
        {kNone, "000", "ab", CAnimationComponent::kOk},
    };
    for (const auto& step : steps) {
        // The change is made before the step's own request. So "ab" in "000", missing one step
        // earlier, is found directly after the set is added, and lost again directly after it is
        // removed.
        if (step.change == kAddSet) {
            ASSERT_EQ(component_->addAnimationSet(listOf({animation("ab", still)}), "000"), 0);
        } else if (step.change == kRemoveSet) {
            ASSERT_EQ(component_->removeAnimationSet("000"), CAnimationComponent::kOk);
        }
        EXPECT_EQ(component_->playAnimation(step.set, step.name, 0, 0.0f), step.expected)
            << step.set << " / " << step.name;
    }
}

TEST_F(AnimationComponentTest, ARootTranslationThatDecodesToNoNumberOverridesWithTheOrigin) {
    // The root's stored translation is not a number: it counts as absent, and the override takes the
    // origin for it rather than whatever lay in memory.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only bone 0 gets the bad value. Bone 1 keeps its translation of 4, to show that the fault
    // does not spread to its child.
    const std::vector<uint8_t> broken = skeleton_test::translationAnimation(4, {0, 1}, {nan, 4.0f});
    bindWith({animation("broken", broken)});
    ASSERT_EQ(component_->playAnimation("set", "broken", 0, 1.0f), CAnimationComponent::kOk);
    component_->setLayerTargetWeight(0, 1.0f);
    component_->calcPose();
    // Compared exactly, because the override writes the origin itself and does not blend towards
    // it. A NaN would fail here too, since it equals nothing.
    EXPECT_EQ(pose(0).m[3][0], 0.0f);
    EXPECT_EQ(pose(0).m[3][1], 0.0f);
    EXPECT_EQ(pose(0).m[3][2], 0.0f);
    EXPECT_NEAR(pose(1).m[3][0] - pose(0).m[3][0], 4.0f, 1e-4f);
}

TEST_F(AnimationComponentTest, LayerSettingsCheckTheIndexAndTheUpToPoseCoversTheRootChain) {
    const std::vector<uint8_t> walk = translationAnimation(8, 1.0f, 0.5f);
    // Four layers in place of the usual twelve, so index 4 is the first bad one. The limit comes
    // from the constructor and is not a fixed number.
    bindWith({animation("walk", walk)}, 4);
    EXPECT_EQ(component_->setLayerSpeed(4, 1.0f), CAnimationComponent::kBadLayer);
    EXPECT_EQ(component_->setLayerTargetWeight(4, 1.0f), CAnimationComponent::kBadLayer);
    EXPECT_EQ(component_->setLayerBoneRange(-1, 0, 3), CAnimationComponent::kBadLayer);
    EXPECT_EQ(component_->setLayerRootBone(9, 0), CAnimationComponent::kBadLayer);
    // stopLayer has no result to return, so a bad index has to be passed over quietly.
    component_->stopLayer(4);
    component_->stopLayer(-1);
    EXPECT_EQ(component_->setLayerSpeed(0, 0.0f), CAnimationComponent::kOk);

    ASSERT_EQ(component_->playAnimation("set", "walk", 0, 0.0f), CAnimationComponent::kOk);
    component_->setLayerTargetWeight(0, 1.0f);
    vgMatrix44 world;
    // The world matrix moves along z while the walk moves along x, so the two parts can be told
    // apart in the result.
    world.m[3][2] = 5.0f;
    component_->setWorldMatrix(world);
    component_->calcPoseUpTo(1);
    EXPECT_NEAR(pose(0).m[3][0], 1.0f, 1e-4f);
    EXPECT_NEAR(pose(0).m[3][2], 5.0f, 1e-4f);
    // Bone 1 is included in a pose up to 1, and its 0.5 is added to its parent's 1.0. The index is
    // the last bone posed and not a count.
    EXPECT_NEAR(pose(1).m[3][0], 1.5f, 1e-4f);

    // The secondary motion starts from the full pose, so calcPose has to come first; its result
    // then appears in the secondary matrices.
    component_->calcPose();
    component_->calcSecondaryMotion(1);
    ASSERT_NE(component_->getSecondaryMatrices(), nullptr);
    EXPECT_NEAR(component_->getSecondaryMatrices()[0].m[3][0], 1.0f, 1e-4f);
    component_->stopAllLayers();
    // A stopped layer no longer has an animation, so its frame count falls back to 0.
    EXPECT_EQ(component_->getLayerFrameCount(0), 0.0f);
}

TEST_F(AnimationComponentTest, AHeldSecondaryBufferKeepsItsFrameWhileLaterFramesGoElsewhere) {
    // The root walks 1 a frame from x 0 (frame 0 at x 0, frame f at x f).
    const std::vector<uint8_t> walk = translationAnimation(8, 0.0f, 0.0f, 1.0f);
    bindWith({animation("walk", walk)});
    ASSERT_EQ(component_->playAnimation("set", "walk", 0, 0.0f), CAnimationComponent::kOk);
    component_->setLayerTargetWeight(0, 1.0f);
    // The pose is taken before the time moves on, so the first call shows frame 0, the second
    // frame 1 and so on.
    const auto frame = [&] {
        component_->calcPose();
        component_->calcSecondaryMotion(1);
        component_->advanceTime(-1, 1.0f);
    };
    const auto rootX = [](const std::shared_ptr<const std::vector<vgMatrix44>>& held) {
        return (*held)[0].m[3][0];
    };
    frame();
    // The shared pointer holds the buffer the component is showing now. As long as it lives, the
    // component has to write later frames to some other buffer.
    const std::shared_ptr<const std::vector<vgMatrix44>> first = component_->shareSecondaryMatrices();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data(), component_->getSecondaryMatrices());
    frame();
    std::shared_ptr<const std::vector<vgMatrix44>> second = component_->shareSecondaryMatrices();
    frame();  // both held: a third buffer
    const std::shared_ptr<const std::vector<vgMatrix44>> third = component_->shareSecondaryMatrices();
    EXPECT_NEAR(rootX(first), 0.0f, 1e-4f);
    EXPECT_NEAR(rootX(second), 1.0f, 1e-4f);
    EXPECT_NEAR(rootX(third), 2.0f, 1e-4f);
    EXPECT_EQ(third->data(), component_->getSecondaryMatrices());

    // A buffer nobody holds any more takes a later frame again.
    const vgMatrix44* released = second->data();
    second.reset();
    frame();
    // Reuse is what keeps the number of buffers small: the fourth frame goes into the buffer just
    // released and not into a new one. The first and third, still held, keep x 0 and 2.
    EXPECT_EQ(component_->getSecondaryMatrices(), released);
    EXPECT_NEAR(component_->getSecondaryMatrices()[0].m[3][0], 3.0f, 1e-4f);
    EXPECT_NEAR(rootX(first), 0.0f, 1e-4f);
    EXPECT_NEAR(rootX(third), 2.0f, 1e-4f);

    // A new bind gives new buffers: the held one keeps its frame.
    bindWith({animation("walk", walk)});
    EXPECT_NE(component_->shareSecondaryMatrices(), third);
    EXPECT_NEAR(rootX(third), 2.0f, 1e-4f);
}

// The fighter takes its blend source from the held buffer instead of the animation matrices before
// the secondary motion: the bones of group 0 are the same to the bit.
TEST_F(AnimationComponentTest, TheSecondaryMotionLeavesTheBonesOfGroup0AsTheyWere) {
    bindWalkingAtFullWeight();
    // A failed ASSERT in a helper only leaves that helper, so the test has to stop here itself
    // before it uses an unbound component.
    ASSERT_FALSE(HasFatalFailure());
    // The root bone's index is used as the number of bones in group 0. The two checks below make
    // sure that there are bones on both sides of it, or the comparison would say nothing.
    const auto group0 = static_cast<std::size_t>(component_->getRootBoneIndex());
    ASSERT_GT(group0, 0u);
    ASSERT_LT(group0, static_cast<std::size_t>(component_->getBoneCount()));
    for (int frame = 0; frame < 4; ++frame) {
        vgMatrix44 world;
        // The world matrix changes from frame to frame, so a buffer left over from the frame
        // before could not pass for the new one.
        world.m[3][2] = static_cast<float>(frame);
        component_->setWorldMatrix(world);
        component_->calcPose();
        const vgMatrix44* animated = component_->getAnimationMatrices();
        // A copy, since the secondary motion that follows might write to the matrices behind the
        // pointer.
        const std::vector<vgMatrix44> before(animated, animated + group0);
        component_->calcSecondaryMotion(frame == 0 ? 60 : 1);
        const std::shared_ptr<const std::vector<vgMatrix44>> held = component_->shareSecondaryMatrices();
        ASSERT_NE(held, nullptr);
        for (std::size_t bone = 0; bone < group0; ++bone)
            EXPECT_EQ(std::memcmp(&(*held)[bone], &before[bone], sizeof before[bone]), 0)
                << frame << " " << bone;
        component_->advanceTime(-1, 1.0f);
    }
}

// Every pose write of a frame leaves the held buffer as it was; the animation matrices past the
// root chain stand at the frame before until the full pose, and the output's bones past group 0 at
// the frame before's secondary motion.
TEST_F(AnimationComponentTest, APoseWriteLeavesTheHeldBufferAndShowsTheFrameBeforeWhereItHasNotReached) {
    bindWalkingAtFullWeight();
    ASSERT_FALSE(HasFatalFailure());
    const auto n = static_cast<std::size_t>(component_->getBoneCount());
    const auto group0 = static_cast<std::size_t>(component_->getRootBoneIndex());
    // More than one bone is needed in group 0, because bone 1 is edited further down and has to
    // reach the secondary matrices unchanged.
    ASSERT_GT(group0, 1u);
    ASSERT_LT(group0, n);
    const auto sameBits = [](const vgMatrix44& a, const vgMatrix44& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    const auto placeAt = [&](float z) {
        vgMatrix44 world;
        world.m[3][2] = z;
        component_->setWorldMatrix(world);
    };
    // Three whole frames, so that the buffers are in their normal rotation and the swing bones
    // have moved before the state is captured.
    for (int frame = 0; frame < 3; ++frame) {
        placeAt(static_cast<float>(frame));
        component_->calcPoseUpTo(0);
        component_->calcPose();
        component_->calcSecondaryMotion(frame == 0 ? 60 : 1);
        component_->advanceTime(-1, 1.0f);
    }
    const std::shared_ptr<const std::vector<vgMatrix44>> held = component_->shareSecondaryMatrices();
    ASSERT_NE(held, nullptr);
    // Two copies of the state at this point: the contents of the held buffer and the animation
    // matrices. Later checks compare against them bit by bit, so even a rewrite with nearly equal
    // values would be noticed.
    const std::vector<vgMatrix44> heldBefore = *held;
    const vgMatrix44* animated = component_->getAnimationMatrices();
    const std::vector<vgMatrix44> before(animated, animated + n);

    // A jump to z = 10, so that the root is sure to differ from where the last frame left it.
    placeAt(10.0f);
    component_->calcPoseUpTo(0);
    // The pointer is asked for again after the pose, since it may refer to another buffer than
    // before.
    animated = component_->getAnimationMatrices();
    EXPECT_FALSE(sameBits(animated[0], before[0]));
    // A pose up to 0 reaches the root only. Code that reads other bones between the partial and
    // the full pose therefore sees them a frame late.
    for (std::size_t bone = 1; bone < n; ++bone) EXPECT_TRUE(sameBits(animated[bone], before[bone])) << bone;

    component_->calcPose();
    const vgMatrix44* output = component_->getOutputMatrices();
    for (std::size_t bone = group0; bone < n; ++bone) EXPECT_TRUE(sameBits(output[bone], heldBefore[bone])) << bone;
    vgMatrix44* edited = component_->editAnimationMatrices();
    ASSERT_NE(edited, nullptr);
    // A mark that no animation would produce. Bone 1 belongs to group 0, so the value should come
    // through the secondary motion as it is.
    edited[1].m[3][1] = 123.0f;
    // Neither posing nor editing changes which buffer is shown as the secondary result. Only
    // calcSecondaryMotion moves to another one, because this one is still held.
    EXPECT_EQ(component_->getSecondaryMatrices(), held->data());
    component_->calcSecondaryMotion(1);
    EXPECT_NE(component_->getSecondaryMatrices(), held->data());
    EXPECT_EQ(component_->getSecondaryMatrices()[1].m[3][1], 123.0f);
    for (std::size_t bone = 0; bone < n; ++bone) EXPECT_TRUE(sameBits((*held)[bone], heldBefore[bone])) << bone;
}

TEST_F(AnimationComponentTest, PlayingAndPosingAllocateNothingAfterTheBind) {
    const std::vector<uint8_t> walk = translationAnimation(8, 1.0f, 0.5f, 0.1f);
    bindWith({animation("walk", walk)});
    // The strings are made before the counting starts and passed on as they are, as a game loop
    // would reuse them.
    const std::string set = "set";
    const std::string name = "walk";
    // Counted after the bind but before the first play, so whatever a layer needs has to be set
    // aside by the bind and not at its first use.
    const uint64_t before = kvAnimation::getAllocationCount();
    for (int frame = 0; frame < 30; ++frame) {
        for (int layer = 0; layer < 4; ++layer) {
            // The start frame runs from 0 to 7 and around again, staying inside the eight frames
            // of the walk. Four layers play it at once, so that the blend has work to do.
            component_->playAnimation(set, name, layer, static_cast<float>(frame % 8));
            component_->setLayerTargetWeight(layer, layer == 0 ? 1.0f : 0.25f);
        }
        component_->calcPoseUpTo(0);
        component_->calcPose();
        component_->calcSecondaryMotion(frame == 0 ? 60 : 1);
    }
    // The library's count has to be the same after thirty frames, the first one with its longer
    // secondary motion included.
    EXPECT_EQ(kvAnimation::getAllocationCount(), before);
}

}  // namespace

namespace {

using namespace skeleton_test;

// Bones of the sample skeleton: group 3 starts with four shape bones, then the hair.
constexpr uint32_t kSwingFirst = 36;
// Group 3 starts at 36 and its first four bones, 36 to 39, are shapes, so the hair begins at 40.
// Follow weights and decays are indexed from the start of the group: kHair0 is entry 4 and kHair1
// entry 5.
constexpr uint32_t kHair0 = 40;
constexpr uint32_t kHair1 = 41;

class SwingHandOverTest : public LibraryHeapCase {
protected:
    void bind(std::vector<std::shared_ptr<vesk::ResourceData>> extra) {
        std::vector<std::shared_ptr<vesk::ResourceData>> resources{
            boneResource(datatool::writeBoneData(
                datatool::boneDataFromJson(anim_test::readSampleJson("skeleton_sample.json")))),
            animationResource("walk", skeleton_test::translationAnimation(8, {0}, {0.0f}))};
        resources.insert(resources.end(), extra.begin(), extra.end());
        component_ = std::make_unique<CAnimationComponent>(2, 12);
        component_->bindSkeletonFromList(listOf(std::move(resources)), "set", nullptr, "_CAM", nullptr,
                                         nullptr, 1.0f);
        ASSERT_TRUE(component_->isBound());
        // Ties the constant to the skeleton actually bound. If the sample gets another bone in
        // front of group 3, this fails at once and the tests do not read the wrong entries.
        ASSERT_EQ(component_->skeletonAnimation().swingFirstBone(), kSwingFirst);
    }
    void TearDown() override {
        component_.reset();
        LibraryHeapCase::TearDown();
    }
    float follow(uint32_t bone) const {
        // A weight of 1 leaves the bone to the animation, 0 to the simulation. The bone has to be
        // at least kSwingFirst, because the unsigned subtraction would wrap below it.
        return component_->skeletonAnimation().followWeight(bone - kSwingFirst);
    }
    std::shared_ptr<vesk::ResourceData> decayTable(const std::vector<uint8_t>& bytes) const {
        return resource<vesk::ResourceDataGeneral>(vesk::kTypeSwingDecay, "decay", bytes);
    }
    std::shared_ptr<vesk::ResourceData> ignore(const std::string& name,
                                               const std::vector<int32_t>& bones) const {
        datatool::SwingBoneIgnoreSource source;
        // One record that names an animation and the bones it leaves to the simulation; the other
        // two lists stay empty.
        source.records = {{name, bones, {}, {}}};
        return resource<SwingBoneIgnoreDataFileHandle>(vesk::kTypeSwingBoneIgnore, "sbi",
                                                       datatool::writeSwingBoneIgnore(source));
    }
    // The animation weights a released bone gets frame by frame: 1 - its follow weight before the frame.
    std::vector<float> releasedWeights(uint32_t bone, int frames) {
        std::vector<float> weights;
        // Stopping the layer is the release. The weight is read before each step, so the first
        // value comes from the state in which the animation still held the bone.
        component_->stopLayer(0);
        for (int t = 0; t < frames; ++t) {
            weights.push_back(1.0f - follow(bone));
            component_->calcSecondaryMotion(1);
        }
        return weights;
    }

    std::unique_ptr<CAnimationComponent> component_;
};

TEST_F(SwingHandOverTest, AReleasedSwingBoneReturnsToTheSimulationByItsDecay) {
    bind({decayTable(
        datatool::writeSwingDecayTable({{"swing_hair_1", 0.5f}, {std::nullopt, 0.1f}, {"hip", 0.2f}}))});
    // Neither the record without a name nor the one for "hip" reaches this bone, so it keeps the
    // default of 0.85. Only a record with the bone's own name changes its decay.
    EXPECT_FLOAT_EQ(component_->skeletonAnimation().swingDecay(kHair0 - kSwingFirst), 0.85f);
    EXPECT_FLOAT_EQ(component_->skeletonAnimation().swingDecay(kHair1 - kSwingFirst), 0.5f);
    ASSERT_EQ(component_->playAnimation("set", "walk", 0, 0.0f), CAnimationComponent::kOk);
    component_->calcPose();
    component_->calcSecondaryMotion(1);
    ASSERT_EQ(follow(kHair0), 1.0f);

    // The first frame after the release hands over weight 0; the t-th 1 - decay^(t-1).
    const std::vector<float> slow = releasedWeights(kHair0, 45);
    EXPECT_FLOAT_EQ(slow[0], 0.0f);
    // After one step the follow weight is 0.85 and the animation weight 0.15; after two steps 0.85
    // * 0.85 = 0.7225 leaves 0.2775.
    EXPECT_FLOAT_EQ(slow[1], 0.15f);
    EXPECT_FLOAT_EQ(slow[2], 0.2775f);
    EXPECT_LT(slow[42], 1.0f);
    // The decay alone would never quite reach 0. About 0.00109 is left after 42 steps and still
    // counts, but the 0.00092 after 43 is set to 0, so the bone ends up wholly simulated.
    EXPECT_EQ(slow[43], 1.0f);

    // The first release has let go of both hair bones, so the walk is played again to bring them
    // back. Taking a bone over needs a single step; only the release is gradual.
    ASSERT_EQ(component_->playAnimation("set", "walk", 0, 0.0f), CAnimationComponent::kOk);
    component_->calcSecondaryMotion(1);
    const std::vector<float> fast = releasedWeights(kHair1, 12);
    EXPECT_FLOAT_EQ(fast[1], 0.5f);
    EXPECT_FLOAT_EQ(fast[2], 0.75f);
    EXPECT_LT(fast[9], 1.0f);
    // With a decay of 0.5, 0.00195 is left after nine steps and 0.00098 after ten, so the same
    // cut-off is met much sooner.
    EXPECT_EQ(fast[10], 1.0f);
}

TEST_F(SwingHandOverTest, ADecayTableThatDoesNotHoldUpIsIgnored) {
    std::vector<uint8_t> table = datatool::writeSwingDecayTable({{"swing_hair_1", 0.5f}});
    table.resize(table.size() - 4);  // the name no longer ends inside the data
    bind({decayTable(table)});
    // The bone gets the default of 0.85 and not the 0.5 written for it: the table is dropped, and
    // the bind goes through without it.
    EXPECT_FLOAT_EQ(component_->skeletonAnimation().swingDecay(kHair1 - kSwingFirst), 0.85f);
}

TEST_F(SwingHandOverTest, ABoneAtTheLayersEndIndexIsNotCovered) {
    bind({});
    // The last argument is the final bone of the range and is itself included: bone 39 follows the
    // animation, and bone 40, one past it, stays simulated.
    ASSERT_EQ(component_->setLayerBoneRange(1, 0, kHair0 - 1), CAnimationComponent::kOk);
    ASSERT_EQ(component_->playAnimation("set", "walk", 1, 0.0f), CAnimationComponent::kOk);
    component_->calcSecondaryMotion(1);
    EXPECT_EQ(follow(kHair0 - 1), 1.0f);
    EXPECT_EQ(follow(kHair0), 0.0f);
}

TEST_F(SwingHandOverTest, AReplayTakesTheLayersNewRangeAndTheNewAnimationsIgnoreRecord) {
    // The ignore record belongs to "walk" alone. "run" has none, so changing the animation changes
    // who moves the first hair bone.
    bind({ignore("walk", {static_cast<int32_t>(kHair0)}),
          animationResource("run", skeleton_test::translationAnimation(8, {0}, {0.0f}))});
    const auto playAndStep = [&](const char* name) {
        ASSERT_EQ(component_->playAnimation("set", name, 1, 0.0f), CAnimationComponent::kOk);
        component_->calcSecondaryMotion(1);
    };
    // The range ends at bone 39, so at first neither hair bone is covered, whatever the ignore
    // record says.
    ASSERT_EQ(component_->setLayerBoneRange(1, 0, kHair0 - 1), CAnimationComponent::kOk);
    playAndStep("walk");
    EXPECT_EQ(follow(kHair0), 0.0f);
    EXPECT_EQ(follow(kHair1), 0.0f);
    // The range now covers both hair bones; walk keeps the first simulated.
    ASSERT_EQ(component_->setLayerBoneRange(1, 0, kHair1), CAnimationComponent::kOk);
    playAndStep("walk");
    EXPECT_EQ(follow(kHair0), 0.0f);
    EXPECT_EQ(follow(kHair1), 1.0f);
    playAndStep("run");
    // "run" has no ignore record, so the first hair bone goes to the animation in one step.
    EXPECT_EQ(follow(kHair0), 1.0f);
    playAndStep("walk");
    // The return to walk releases this bone again. One step of the default decay takes it from 1
    // to 0.85, and it does not drop straight to 0 as it stood before.
    EXPECT_FLOAT_EQ(follow(kHair0), 0.85f);
    EXPECT_EQ(follow(kHair1), 1.0f);
}

TEST_F(SwingHandOverTest, AHigherLayerWhoseRangeMissesTheSwingBonesLeavesThemToTheLowerOne) {
    bind({ignore("run", {static_cast<int32_t>(kHair0)}),
          animationResource("run", skeleton_test::translationAnimation(8, {0}, {0.0f}))});
    ASSERT_EQ(component_->setLayerBoneRange(0, 0, kHair1), CAnimationComponent::kOk);
    ASSERT_EQ(component_->playAnimation("set", "run", 0, 0.0f), CAnimationComponent::kOk);
    // Layer 1 is above layer 0 and plays, but its range ends at bone 10, far below the hair. If it
    // decided anyway, the second hair bone would be released, or the ignore record of "run" would
    // not be applied.
    ASSERT_EQ(component_->setLayerBoneRange(1, 0, 10), CAnimationComponent::kOk);
    ASSERT_EQ(component_->playAnimation("set", "walk", 1, 0.0f), CAnimationComponent::kOk);
    for (int frame = 0; frame < 2; ++frame) component_->calcSecondaryMotion(1);
    // Layer 0 decides both: its ignore record keeps the first simulated.
    EXPECT_EQ(follow(kHair0), 0.0f);
    EXPECT_EQ(follow(kHair1), 1.0f);
}

TEST_F(SwingHandOverTest, TheFirstIgnoreRecordOfTheAnimationKeepsItsBonesSimulated) {
    // The first record also lists bone 3, which lies before the swing bones, and -1, which is no
    // bone at all. Both have to be passed over, as subtracting the group's start from them would
    // give no valid entry.
    bind({ignore("walk", {static_cast<int32_t>(kHair1), 3, -1}),
          ignore("walk", {static_cast<int32_t>(kHair0)})});
    ASSERT_EQ(component_->playAnimation("set", "walk", 0, 0.0f), CAnimationComponent::kOk);
    component_->calcSecondaryMotion(1);
    // The second record for "walk" would have kept this bone simulated. It follows the animation,
    // so records of the same name are not added together.
    EXPECT_EQ(follow(kHair0), 1.0f);
    EXPECT_EQ(follow(kHair1), 0.0f);
}

TEST_F(SwingHandOverTest, SwingBonesMadeAgainAreTheOnesTheHandOverReaches) {
    // The hand-over keeps which swing bone stands on which bone between steps: a load or a clear of
    // the swing bones must be seen by the following hand-over, on a new pose output too.
    const anim_test::BuiltBoneData data(
        datatool::boneDataFromJson(anim_test::readSampleJson("skeleton_sample.json")));
    const std::vector<uint8_t> bytes = datatool::writeSwingBoneData(
        datatool::swingBoneDataFromJson(anim_test::readSampleJson("swing_sample.json")));
    // The loaded bytes outlive the swing bones made from them.
    std::vector<uint8_t> first, second, third;
    external_component::SkeletonAnimation skeleton(2, 3);
    const auto loadAndHandOver = [&](std::vector<uint8_t>& copy) {
        // Each load gets a fresh copy of the bytes in a buffer of its own, so the earlier buffer
        // stays untouched while the swing bones made from it are replaced.
        copy = bytes;
        // Asked for anew on each call, because a second bind gives the skeleton another pose
        // output, and a reference kept from before would belong to the old one.
        kvAnimation::CSwingBoneSet& swings = skeleton.poseOutput()->getSwingBones();
        EXPECT_EQ(skeleton.poseOutput()->loadSwingBoneData(copy.data(), copy.size()),
                  kvAnimation::anim_status::kOk);
        EXPECT_GT(swings.getSwingCount(), 0u);
        // A new swing bone does not follow the animation until a hand-over says so.
        for (uint32_t k = 0; k < swings.getSwingCount(); ++k)
            EXPECT_EQ(swings.getSwingBone(k)->followsAnimation, 0) << k;
        skeleton.handOverSwingBones();
        // No layer plays: every swing bone is left to the simulation, following its animation.
        for (uint32_t k = 0; k < swings.getSwingCount(); ++k) {
            // Swing bones not marked valid are left out, since the hand-over need not reach them.
            if (swings.getSwingBone(k)->valid) {
                EXPECT_EQ(swings.getSwingBone(k)->followsAnimation, 1) << k;
            }
        }
    };
    ASSERT_TRUE(skeleton.bindBones(data.get(), 1.0f));
    loadAndHandOver(first);
    // A second hand-over with nothing changed in between, so that the kept assignment is in use
    // when the following load replaces the swing bones.
    skeleton.handOverSwingBones();
    loadAndHandOver(second);
    skeleton.poseOutput()->getSwingBones().clear();
    // With the swing bones cleared, the hand-over has to notice that there are none left and must
    // not write to those it knew before.
    skeleton.handOverSwingBones();
    // The same skeleton data is bound again, so the bones are alike and only the pose output is
    // new. The hand-over has to reach the new swing bones even so.
    ASSERT_TRUE(skeleton.bindBones(data.get(), 1.0f));
    loadAndHandOver(third);
}

}  // namespace
