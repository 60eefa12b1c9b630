// The screens' behaviour-tree tasks.
#include <gtest/gtest.h>

#include "game/framework/service_locator.h"
#include "game/ui/settings/key_value_row.h"
#include "game/ui/tasks/save_blackboard_task.h"
#include "platform/bt/blackboard.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/scripted_key_value_service.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// The service is a member of the fixture, so it is built before the constructor registers it, and
// the destructor clears the locator before it is destroyed.
class ScreenTasksTest : public platform::testing::RuntimeTest {
protected:
    ScreenTasksTest() {
        ServiceLocator::Clear();
        ServiceLocator::Register<IKeyValueService>(service);
    }
    ~ScreenTasksTest() override { ServiceLocator::Clear(); }

    ScriptedKeyValueService service;
};

TEST_F(ScreenTasksTest, SaveBlackboardTaskSavesTheTextUnderItsKey) {
    auto object = platform::GameObject::Create("Flags");
    auto board = object->AddComponent<platform::bt::Blackboard>();
    board->SetValue("tutorialDone", true);
    SaveBlackboardTask task;
    task.Key = "bbFlags";
    task.Blackboard = board;
    // Execute is called directly, with no tree around the task, and the status can be read as soon
    // as it returns.
    task.Execute();
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    ASSERT_EQ(service.writes.size(), 1u);
    EXPECT_EQ(service.writes[0].first, "bbFlags");
    // Compared with the board's own text instead of a literal, which works because nothing changes
    // the board after the save.
    EXPECT_EQ(service.writes[0].second, board->Serialize());
}

TEST_F(ScreenTasksTest, SaveBlackboardTaskWithAnotherKindLogsAndSucceeds) {
    auto object = platform::GameObject::Create("Other");
    SaveBlackboardTask task;
    task.Key = "bbFlags";
    // The field accepts a component that is not a blackboard, so the mismatch only shows when the
    // task runs.
    task.Blackboard = object->AddComponent<KeyValueRow>();
    platform::testing::LogCapture log;
    task.Execute();
    // Success with nothing written: the wrong kind is reported in the log only and does not fail
    // the task.
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    EXPECT_TRUE(service.writes.empty());
    EXPECT_TRUE(log.contains("not one that saves"));
}

}  // namespace
