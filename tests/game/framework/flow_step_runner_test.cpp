/*
 * Ticks the fixture's runtime to check that a runner updates its host's root by 1 a frame, finding
 * or adding that host on its own object, and that the dispatcher runs queued actions one frame at
 * a time.
 */
#include <gtest/gtest.h>

#include "game/framework/flow_step_runner.h"
#include "game/framework/main_thread_dispatcher.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class FlowStepRunnerTest : public platform::testing::RuntimeTest {};

TEST_F(FlowStepRunnerTest, AdvancesItsHostsRootByOneEachFrame) {
    const Ref<GameObject> object = GameObject::Create("Runner");
    const Ref<FlowStepHost> host = object->AddComponent<FlowStepHost>();
    const Ref<FlowStepRunner> runner = object->AddComponent<FlowStepRunner>();
    EXPECT_EQ(runner->get_Root(), host->get_Root());
    double seen = 0;
    int polls = 0;
    // The third poll holds, so ticks 4 and 5 no longer reach the condition; a dt of 1 for three
    // polls gives 3.0.
    runner->get_Root()->Then("count", [&](FlowStep&, double dt) {
        seen += dt;
        return ++polls == 3;
    });
    tick(5);
    EXPECT_EQ(polls, 3);
    EXPECT_DOUBLE_EQ(seen, 3.0);
}

TEST_F(FlowStepRunnerTest, AddsAHostWhenItsObjectHasNone) {
    const Ref<GameObject> object = GameObject::Create("Runner");
    const Ref<FlowStepRunner> runner = object->AddComponent<FlowStepRunner>();
    ASSERT_NE(object->GetComponent<FlowStepHost>(), nullptr);
    EXPECT_EQ(runner->get_Root(), object->GetComponent<FlowStepHost>()->get_Root());
}

TEST_F(FlowStepRunnerTest, TheDispatcherIsMadeOnceAndRunsOneActionAFrame) {
    const Ref<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Initialize();
    EXPECT_EQ(MainThreadDispatcher::Initialize(), dispatcher);
    int runs = 0;
    // Three actions need three frames: one tick leaves two waiting, and two more empty the queue.
    for (int i = 0; i < 3; ++i) dispatcher->Enqueue([&] { ++runs; });
    tick();
    EXPECT_EQ(runs, 1);
    tick(2);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(dispatcher->Pending(), 0u);
}

}  // namespace
