/*
 * Exercises an animation component that holds named states, each pairing a clip with its own speed
 * and layer. Clips are added first, then played by name, and the fixture's tick moves the playing
 * states forward. Misuse, such as a null clip or an unknown name, is expected to log one error and
 * leave no new state.
 */
#include "platform/anim/animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Animation;
using platform::AnimationClip;
using platform::GameObject;
using platform::Ref;

class AnimationTest : public platform::testing::RuntimeTest {
protected:
    Ref<Animation> animation = GameObject::Create("rig")->AddComponent<Animation>();
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("idle", 2.0f);
};

TEST_F(AnimationTest, TheDefaultClipBringsItsState) {
    EXPECT_EQ(animation->clip(), nullptr);
    EXPECT_EQ(animation->GetClipCount(), 0);
    animation->setClip(idle);
    ASSERT_NE((*animation)["idle"], nullptr);
    EXPECT_EQ((*animation)["idle"]->clip(), idle);
    EXPECT_FLOAT_EQ((*animation)["idle"]->speed(), 1.0f);
    // Setting it again keeps the state and its speed.
    (*animation)["idle"]->setSpeed(0.5f);
    animation->setClip(idle);
    EXPECT_EQ(animation->GetClipCount(), 1);
    EXPECT_FLOAT_EQ((*animation)["idle"]->speed(), 0.5f);
}

TEST_F(AnimationTest, StatesAreKeptByNameWithTheirOwnSpeed) {
    animation->AddClip(idle, "idle");
    // One clip may back several states; speed belongs to the state, so slowing this one leaves
    // "idle" at 1.
    animation->AddClip(idle, "idle slow");
    animation->GetState("idle slow")->setSpeed(0.25f);
    EXPECT_FLOAT_EQ(animation->GetState("idle")->speed(), 1.0f);
    EXPECT_FLOAT_EQ(animation->GetState("idle slow")->speed(), 0.25f);
    EXPECT_EQ(animation->GetState("run"), nullptr);
    animation->RemoveClip("idle");
    EXPECT_EQ(animation->GetState("idle"), nullptr);
    EXPECT_EQ(animation->GetClipCount(), 1);

    platform::testing::LogCapture log;
    animation->AddClip(nullptr, "empty");
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_EQ(animation->GetState("empty"), nullptr);
}

TEST_F(AnimationTest, PlayStopsItsLayerAndRunsTheClipToItsEnd) {
    const auto wave = std::make_shared<AnimationClip>("wave", 0.5f);
    const auto loop = std::make_shared<AnimationClip>("loop", 0.5f);
    loop->setLoop(true);
    animation->AddClip(idle, "idle");
    animation->AddClip(wave, "wave");
    animation->AddClip(loop, "loop");
    // Play stops other states on the same layer only. On layer 1 this loop survives the start of
    // "wave", while "idle" on layer 0 does not.
    animation->GetState("loop")->setLayer(1);
    EXPECT_TRUE(animation->Play("idle"));
    EXPECT_TRUE(animation->Play("loop"));
    EXPECT_TRUE(animation->Play("wave"));
    EXPECT_FALSE(animation->IsPlaying("idle"));  // same layer
    EXPECT_TRUE(animation->IsPlaying("loop"));
    animation->GetState("wave")->setSpeed(0.5f);
    // Each tick is 0.25 s, so at half speed the clip gains 0.125 s per tick.
    tick(3);  // 0.375 s of the clip
    EXPECT_TRUE(animation->IsPlaying("wave"));
    // The fourth tick brings "wave" to 0.5 s, its full length, and it ends. The loop has covered 1
    // s, twice its length, and keeps going.
    tick();
    EXPECT_FALSE(animation->IsPlaying("wave"));
    EXPECT_TRUE(animation->IsPlaying("loop"));
    // Speed 0 holds a clip where it is.
    animation->Play("wave");
    animation->GetState("wave")->setSpeed(0.0f);
    tick(10);
    EXPECT_TRUE(animation->IsPlaying("wave"));
    // Stop without a name ends the states on both layers, including the one held at speed 0.
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());

    platform::testing::LogCapture log;
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
}

}  // namespace
