/*
 * Checks a queue through which any thread can hand actions to the main thread, which runs them
 * during the next tick(). The tests add the queue as a component of a game object, then reach it
 * through static calls and read the outcome from ran. A queue has to be added before anything is
 * enqueued, because the static calls throw while there is none.
 */
#include "game/framework/main_thread_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/game_object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using ::testing::ElementsAre;

class MainThreadQueueTest : public platform::testing::RuntimeTest {
protected:
    platform::Ref<MainThreadQueue> addQueue() {
        return platform::GameObject::Create("queue")->AddComponent<MainThreadQueue>();
    }
    std::vector<int> ran;
};

TEST_F(MainThreadQueueTest, WithoutAQueueEveryStaticFormFails) {
    EXPECT_THROW(MainThreadQueue::Instance(), MainThreadQueueError);
    EXPECT_THROW(MainThreadQueue::Enqueue([] {}), MainThreadQueueError);
    EXPECT_THROW(MainThreadQueue::IsMainThread(), MainThreadQueueError);

    auto queue = addQueue();
    platform::Object::DestroyImmediate(queue);
    // Destroying the queue clears the instance, so the static form fails just as it did before a
    // queue was added.
    EXPECT_THROW(MainThreadQueue::Instance(), MainThreadQueueError);
}

TEST_F(MainThreadQueueTest, WorkerActionsRunInOrderAtTheNextFrameOnTheMainThread) {
    addQueue();
    std::vector<bool> onMain;
    std::thread worker([&] {
        onMain.push_back(MainThreadQueue::IsMainThread());
        for (int i = 1; i <= 3; ++i) {
            MainThreadQueue::Enqueue([this, i, &onMain] {
                ran.push_back(i);
                onMain.push_back(MainThreadQueue::IsMainThread());
            });
        }
    });
    // Joining before tick() ensures that all three actions are queued and that the worker no
    // longer touches onMain when the main thread does.
    worker.join();
    EXPECT_TRUE(ran.empty());
    tick();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    // The first entry is the worker's own answer; the other three come from inside the actions.
    EXPECT_THAT(onMain, ElementsAre(false, true, true, true));
}

TEST_F(MainThreadQueueTest, AnActionMayEnqueueMoreThatRunInTheSameDrain) {
    addQueue();
    MainThreadQueue::Enqueue([this] {
        ran.push_back(1);
        MainThreadQueue::Enqueue([this] { ran.push_back(2); });
    });
    // A drain that took a fixed batch at its start would leave 2 for a second tick.
    tick();
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

TEST_F(MainThreadQueueTest, AFailingActionLeavesTheRestForTheNextFrame) {
    platform::testing::LogCapture log;
    addQueue();
    MainThreadQueue::Enqueue([] { throw std::runtime_error("action failed"); });
    MainThreadQueue::Enqueue([this] { ran.push_back(2); });
    tick();
    // The throw ends this frame's drain, so the second action stays queued until the second tick.
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(log.contains("action failed"));
    tick();
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(MainThreadQueueTest, TheFirstQueueStaysTheInstance) {
    auto first = addQueue();
    auto second = addQueue();
    EXPECT_EQ(&MainThreadQueue::Instance(), first.get());
    platform::Object::DestroyImmediate(second);
    EXPECT_EQ(&MainThreadQueue::Instance(), first.get());
}

}  // namespace
