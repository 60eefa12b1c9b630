#include "platform/anim/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::ParticleSystem;
using platform::Ref;

class ParticleSystemTest : public platform::testing::RuntimeTest {
protected:
    ParticleSystemTest() {
        parent = GameObject::Create("Parent")->AddComponent<ParticleSystem>();
        const Ref<GameObject> child = GameObject::Create("Child");
        child->transform().SetParent(&parent->transform());
        child->SetActive(false);
        this->child = child->AddComponent<ParticleSystem>();
    }
    Ref<ParticleSystem> parent;
    Ref<ParticleSystem> child;
};

TEST_F(ParticleSystemTest, TheTimeRunsUnderTheSimulationSpeedAndStopsAtTheDuration) {
    parent->main.duration = 1.0f;
    parent->main.simulationSpeed = 0.5f;
    tick(2);  // 0.5 s at half speed
    EXPECT_FLOAT_EQ(parent->time(), 0.25f);
    tick(10);
    EXPECT_EQ(parent->time(), 1.0f);
    EXPECT_TRUE(parent->isStopped());
}

TEST_F(ParticleSystemTest, ALoopingSystemWraps) {
    parent->main.duration = 1.0f;
    parent->main.loop = true;
    tick(5);  // 1.25 s
    EXPECT_FLOAT_EQ(parent->time(), 0.25f);
    EXPECT_TRUE(parent->isPlaying());
}

TEST_F(ParticleSystemTest, CallsWithChildrenReachInactiveChildrenToo) {
    parent->Simulate(0.5f, true, true);
    EXPECT_EQ(child->time(), 0.5f);
    EXPECT_TRUE(child->isPaused());
    parent->Play(true);
    EXPECT_TRUE(child->isPlaying());
    parent->Pause(false);
    EXPECT_TRUE(parent->isPaused());
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(true, true);
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->time(), 0.0f);
}

}  // namespace
