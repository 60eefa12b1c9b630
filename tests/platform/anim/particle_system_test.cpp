/*
 * Checks the playback clock of a particle system together with its births and deaths, advancing
 * the runtime by ticks of 0.25 s. The tests set up a system, tick, and read back time, particle
 * count and state. A second system sits on an inactive child and serves the calls that take a flag
 * for children.
 */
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
        // Deactivated before the component exists, so the last test sees it change through the
        // parent's calls and not through a start of its own.
        child->SetActive(false);
        this->child = child->AddComponent<ParticleSystem>();
    }
    Ref<ParticleSystem> parent;
    Ref<ParticleSystem> child;
};

TEST_F(ParticleSystemTest, TheTimeRunsUnderTheSimulationSpeedAndStopsAtTheDuration) {
    parent->setDuration(1.0f);
    parent->setLoop(false);
    parent->setSimulationSpeed(0.5f);
    tick(2);  // 0.5 s at half speed
    EXPECT_FLOAT_EQ(parent->time(), 0.25f);
    tick(10);  // 1.5 s of system time: emission is over, the last particles run out
    EXPECT_EQ(parent->time(), 1.0f);
    EXPECT_FALSE(parent->isEmitting());
    // Ended emission is not yet a stop: the system counts as playing until its last particle dies.
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_GT(parent->particleCount(), 0);
    tick(4);  // 2 s: the particle born at 1 s has lived its second
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_EQ(parent->time(), 1.0f);
}

TEST_F(ParticleSystemTest, ASystemPlaysOnAwakeUnlessToldNotTo) {
    const Ref<ParticleSystem> still = GameObject::Create("Still")->AddComponent<ParticleSystem>();
    // Set after AddComponent and still obeyed, so the choice to play is made later than the
    // component's creation.
    still->setPlayOnAwake(false);
    tick(1);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(still->isStopped());
    EXPECT_EQ(still->time(), 0.0f);
}

TEST_F(ParticleSystemTest, NoParticleIsBornWhileTheEmissionIsOffOrStopped) {
    parent->setLoop(true);
    // Ten seconds outlast the five this test runs, so the count can fall only by the final
    // clearing.
    parent->setStartLifetime(10.0f);
    parent->setEmissionRate(4.0f);  // one every 0.25 s, births at 0, 0.25, ...
    parent->Play(false);
    tick(4);  // 1 s: births at 0 .. 1
    EXPECT_EQ(parent->particleCount(), 5);
    parent->setEmissionEnabled(false);
    tick(4);  // 2 s: none born after 1 s
    EXPECT_EQ(parent->particleCount(), 5);
    EXPECT_TRUE(parent->isPlaying());
    parent->setEmissionEnabled(true);
    tick(4);  // 3 s: births at 2 .. 3 again
    EXPECT_EQ(parent->particleCount(), 10);
    // Without the second argument the living particles stay; with it, as at the end, they are
    // removed at once.
    parent->Stop(false);
    tick(4);
    EXPECT_EQ(parent->particleCount(), 10);
    parent->Play(false);  // emission resumes; the stopped second stays empty
    tick(4);
    EXPECT_EQ(parent->particleCount(), 15);
    parent->Stop(false, true);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_EQ(parent->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ALoopingSystemWraps) {
    parent->setDuration(1.0f);
    parent->setLoop(true);
    tick(5);  // 1.25 s
    // 1.25 s less one full duration of 1 s leaves 0.25 s.
    EXPECT_FLOAT_EQ(parent->time(), 0.25f);
    EXPECT_TRUE(parent->isPlaying());
}

TEST_F(ParticleSystemTest, CallsWithChildrenReachInactiveChildrenToo) {
    // Simulate leaves the systems it reaches paused at the simulated time, so the child needs the
    // Play that follows.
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
