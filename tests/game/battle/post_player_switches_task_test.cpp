/*
 * Runs the task in a runtime that has no player controllers and checks that it logs one error yet
 * still reports success.
 */
#include "game/battle/post_player_switches_task.h"

#include <gtest/gtest.h>

#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using PostPlayerSwitchesTaskTest = platform::testing::RuntimeTest;

TEST_F(PostPlayerSwitchesTaskTest, WithoutPlayerControllersTheErrorIsLoggedAndTheTaskStillSucceeds) {
    platform::testing::LogCapture log;
    PostPlayerSwitchesTask task;
    task.Execute();
    ASSERT_EQ(log.count(platform::LogType::Error), 1u);
    // A find result of 0 means the message begins with kNoControllers, whatever follows it.
    EXPECT_EQ(log.entries().front().message.find(PostPlayerSwitchesTask::kNoControllers), 0u);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
}

}  // namespace
