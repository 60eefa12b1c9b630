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

}  // namespace
