/*
 * Drives a timed effect through its life: a trigger starts the delayed steps of two lists of
 * objects and, depending on the mode, the finish or the destruction of the effect. Reset puts the
 * objects and the finish flag back, while disabling cancels what is pending but keeps that flag.
 * Steps run in small frames of 1/60 s, so a test can look just before and just after a delay. A
 * handler added in the fixture counts how often the effect finishes.
 */
#include "game/battle_fx/timed_effect_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class TimedEffectScriptTest : public platform::testing::RuntimeTest {
protected:
    TimedEffectScriptTest() {
        effect = GameObject::Create("Effect");
        script = effect->AddComponent<TimedEffectScript>();
        script->add_Finished(TimedEffectScript::FinishedHandler([this](TimedEffectScript&) { ++finished; }));
    }
    Ref<GameObject> Part(const char* name) { return GameObject::Create(name); }
    // Frames of 1/60 s.
    void frames(int count) { tick(count, kStep); }
    static constexpr float kStep = 1.0f / 60.0f;

    Ref<GameObject> effect;
    Ref<TimedEffectScript> script;
    int finished = 0;
};

TEST_F(TimedEffectScriptTest, TheDefaultsAreThoseOfTheEffectPrefabs) {
    EXPECT_EQ(script->mode, 3);
    EXPECT_EQ(script->invokeDelay, 4.0f);
    EXPECT_EQ(script->destroyDelay, 10.0f);
    EXPECT_EQ(script->layerMask, -1);
    EXPECT_EQ(script->arrivalRadius, 0.2f);
    EXPECT_EQ(script->direction, (platform::Vector3{0, 0, 1}));
    EXPECT_EQ(script->speed, 1.0f);
    EXPECT_EQ(script->travelDistance, 20.0f);
    EXPECT_TRUE(script->followTarget);
}

TEST_F(TimedEffectScriptTest, ListAIsSwitchedOffAndListBOnAtTheirTimes) {
    const Ref<GameObject> off = Part("Off"), on = Part("On");
    // The second object starts switched off, so that finding it on later can be put down to list
    // B.
    on->SetActive(false);
    script->AddA(off, 0.5f);
    script->AddB(on, 1.0f);
    script->Trigger(TimedEffectEventArgs{});
    frames(20);  // 0.33 s
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());
    frames(20);  // 0.67 s
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());
    frames(30);  // 1.17 s
    EXPECT_TRUE(on->activeSelf());
    // Reset undoes both lists: what A switched off is on again, and what B switched on is off
    // again.
    script->Reset();
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());
}

TEST_F(TimedEffectScriptTest, AdvanceACyclesOverItsCount) {
    std::vector<Ref<GameObject>> parts = {Part("P0"), Part("P1"), Part("P2")};
    for (const Ref<GameObject>& part : parts) script->AddA(part, 0.0f);
    std::vector<int> visited;
    for (int step = 0; step < 4; ++step) {
        visited.push_back(script->indexA());
        // No frame passes in this loop, so an entry with a delay of 0 is switched off by the call
        // itself. After the third part the index wraps from 2 to 0.
        script->AdvanceA();
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_FALSE(parts[0]->activeSelf());
}

TEST_F(TimedEffectScriptTest, ModeZeroSchedulesItsFinishOnceUntilReset) {
    script->mode = 0;
    script->invokeDelay = 0.5f;
    script->Trigger(TimedEffectEventArgs{});
    // The second trigger finds the finish already scheduled and adds none; 40 frames are 0.67 s,
    // enough for the 0.5 s delay, and the count stays at 1.
    script->Trigger(TimedEffectEventArgs{});
    EXPECT_TRUE(script->finishScheduled());
    frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(effect->activeSelf());
    // Disabling kept the flag: a trigger now schedules nothing.
    effect->SetActive(true);
    script->Trigger(TimedEffectEventArgs{});
    frames(40);
    EXPECT_EQ(finished, 1);
    // Reset is what clears the flag, so the next trigger can finish the effect a second time.
    script->Reset();
    EXPECT_FALSE(script->finishScheduled());
    script->Trigger(TimedEffectEventArgs{});
    frames(40);
    EXPECT_EQ(finished, 2);
}

TEST_F(TimedEffectScriptTest, DisablingCancelsThePendingStepsAndRewindsTheIndexes) {
    const Ref<GameObject> off = Part("Off");
    script->AddA(off, 0.5f);
    script->AdvanceA();
    // Switched on by hand after the advance, so the last check can tell whether the step of the
    // trigger ran.
    off->SetActive(true);
    script->Trigger(TimedEffectEventArgs{});
    script->setEnabled(false);
    EXPECT_EQ(script->indexA(), 0);
    // A full second, twice the delay of the step: left pending, it would have switched the object
    // off by now.
    frames(60);
    EXPECT_TRUE(off->activeSelf());
}

// Mode 1 destroys the effect after a trigger, mode 2 without one, and mode 3 keeps it even when
// triggered.
struct DestroyCase {
    int mode;
    bool trigger;
    bool destroyed;
};

class TimedEffectDestroy : public TimedEffectScriptTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(TimedEffectDestroy, ModesOneAndTwoDestroyTheEffectAfterTheDelay) {
    script->mode = GetParam().mode;
    script->destroyDelay = 0.5f;
    tick();
    if (GetParam().trigger) script->Trigger(TimedEffectEventArgs{});
    // For mode 2 the delay starts with the first tick and does not include it: 0.25 s + 0.33 s
    // would already exceed 0.5 s, yet the effect must still exist here.
    frames(20);
    EXPECT_TRUE(effect);
    frames(30);
    // The reference itself is still held; it tests as empty once its object has been destroyed.
    EXPECT_EQ(!effect, GetParam().destroyed);
}

INSTANTIATE_TEST_SUITE_P(Modes, TimedEffectDestroy,
                         ::testing::Values(DestroyCase{1, true, true}, DestroyCase{1, false, false},
                                           DestroyCase{2, false, true}, DestroyCase{3, true, false}));

TEST_F(TimedEffectScriptTest, AFullListRefusesWithALogAndKeepsItsCount) {
    script->SetCapacity(1);
    script->AddA(Part("A"), 0.0f);
    platform::testing::LogCapture log;
    script->AddA(Part("B"), 0.0f);
    EXPECT_EQ(script->countA(), 1);
    EXPECT_TRUE(log.contains(TimedEffectScript::kListFull));
    // The capacity counts for each list separately, so a full list A leaves room for one entry in
    // B.
    script->AddB(Part("C"), 0.0f);
    EXPECT_EQ(script->countB(), 1);
}

TEST_F(TimedEffectScriptTest, TheEffectHoldsAHundredPerList) {
    // One more than the default capacity: the last object is refused and the count stays at 100.
    for (int i = 0; i < 101; ++i) script->AddB(Part("B"), 0.0f);
    EXPECT_EQ(script->countB(), 100);
}

}  // namespace
