// The main-thread dispatcher: one queued action a frame, delayed actions, jobs of queued actions and
// the one instance.
#include "game/framework/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;

class MainThreadDispatcherTest : public platform::testing::RuntimeTest {};

TEST_F(MainThreadDispatcherTest, InstanceBeforeInitializeLogsAndThrows) {
    platform::testing::LogCapture log;
    EXPECT_THROW(MainThreadDispatcher::Instance(), MainThreadDispatcherError);
    EXPECT_TRUE(log.contains(MainThreadDispatcher::kNotInitialized));
}

// Initialize twice, or with an object of the dispatcher's name present (with or without the
// component): one object, one component.
TEST_F(MainThreadDispatcherTest, InitializeLeavesOneObjectAndOneComponent) {
    for (int existing = 0; existing < 3; ++existing) {
        SCOPED_TRACE(existing);
        restart();
        Ref<GameObject> before;
        if (existing > 0) before = GameObject::Create(MainThreadDispatcher::kObjectName);
        if (existing > 1) before->AddComponent<MainThreadDispatcher>();
        const Ref<MainThreadDispatcher> first = MainThreadDispatcher::Initialize();
        EXPECT_EQ(MainThreadDispatcher::Initialize(), first);
        EXPECT_EQ(&MainThreadDispatcher::Instance(), first.get());
        if (before) {
            EXPECT_EQ(&first->gameObject(), before.get());
        }
        EXPECT_EQ(platform::Object::FindObjectsOfType<MainThreadDispatcher>().size(), 1u);
        EXPECT_EQ(first->gameObject().GetComponents<MainThreadDispatcher>().size(), 1u);
    }
}

TEST_F(MainThreadDispatcherTest, ThreeActionsQueuedInOneFrameRunInThreeConsecutiveFrames) {
    MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Initialize();
    std::vector<int> order;
    for (int i = 1; i <= 3; ++i) dispatcher.Enqueue([&order, i] { order.push_back(i); });
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        tick();
        EXPECT_EQ(order.size(), frame);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadDispatcherTest, EnqueueDelayedOfZeroRunsTwoFramesAfterItsStep) {
    MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Initialize();
    int ran = 0;
    dispatcher.EnqueueDelayed([&] { ++ran; }, 0.0);
    tick();  // the queued step starts the routine
    EXPECT_EQ(ran, 0);
    tick();  // the routine queues the action
    EXPECT_EQ(ran, 0);
    tick();
    EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadDispatcherTest, EnqueueDelayedWaitsScaledTime) {
    MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Initialize();
    int ran = 0;
    dispatcher.EnqueueDelayed([&] { ++ran; }, 1.0);
    tick(4);  // step, then 0.75 s of the wait
    EXPECT_EQ(ran, 0);
    tick(3);
    EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadDispatcherTest, EnqueueWithJobCompletesAfterItsActionAndFaultsWhenItThrows) {
    MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Initialize();
    bool ran = false;
    const auto job = dispatcher.EnqueueWithJob([&] { ran = true; });
    EXPECT_EQ(job->get_State(), DispatcherJobState::Created);
    int continued = 0;
    job->AddContinuation([&](DispatcherJob&) { continued += ran ? 1 : 100; });
    tick();
    EXPECT_EQ(job->get_State(), DispatcherJobState::Completed);
    EXPECT_TRUE(job->get_Result());
    EXPECT_EQ(continued, 1);

    const auto failing = dispatcher.EnqueueWithJob([] { throw std::runtime_error("no texture"); });
    dispatcher.Enqueue([&] { ran = false; });
    platform::testing::LogCapture log;
    tick();  // the failure leaves Update for the engine's log
    EXPECT_TRUE(log.contains("no texture"));
    EXPECT_TRUE(failing->IsFaulted());
    ASSERT_EQ(failing->get_Failure()->InnerExceptions().size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failing->get_Failure()->InnerExceptions()[0]), std::runtime_error);
    tick();  // the queue goes on in the following frame
    EXPECT_FALSE(ran);
}

TEST_F(MainThreadDispatcherTest, WhenAllOverAQueuedJobWaitsForItsAction) {
    MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Initialize();
    bool ran = false;
    const DispatcherJob::Ptr combined = DispatcherJob::WhenAll(std::vector<DispatcherJob::Ptr>{
        DispatcherJob::Completed(), dispatcher.EnqueueWithJob([&] { ran = true; })});
    DispatcherJob::Completed()->Wait();
    EXPECT_FALSE(combined->get_IsDone());
    tick();
    EXPECT_TRUE(ran);
    EXPECT_EQ(combined->get_State(), DispatcherJobState::Completed);
}

TEST_F(MainThreadDispatcherTest, EnqueueFromManyThreadsLosesNothing) {
    MainThreadDispatcher& dispatcher = *MainThreadDispatcher::Initialize();
    std::vector<DispatcherJob::Ptr> producers;
    for (int t = 0; t < 8; ++t) {
        producers.push_back(DispatcherJob::Run([&dispatcher] {
            for (int i = 0; i < 50; ++i) dispatcher.Enqueue([] {});
        }));
    }
    DispatcherJob::WhenAll(producers)->Wait();
    EXPECT_EQ(dispatcher.Pending(), 400u);
}

}  // namespace
