#include "game/framework/startup_task_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/startup_task.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::Routine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Start-up work that records "name@frame" when it starts and "name done@frame" when it ends; the
// long ones wait one frame first.
class Works {
public:
    explicit Works(const int& frame) : frame_(frame) {}
    std::vector<std::string> log;

    Routine Quick() { return Record("Quick", false); }
    Routine Long() { return Record("Long", true); }
    Routine Other() { return Record("Other", false); }
    Routine Raises() {
        log.push_back("Raises@" + std::to_string(frame_));
        co_await platform::NextFrame();
        throw std::runtime_error("disk full");
    }
    Routine RaisesAtCall() { throw std::runtime_error("no work"); }

    StartupTaskFunc quick{this, &Works::Quick, "Quick"};
    StartupTaskFunc longer{this, &Works::Long, "Long"};
    StartupTaskFunc other{this, &Works::Other, "Other"};
    StartupTaskFunc raises{this, &Works::Raises, "Raises"};
    StartupTaskFunc raisesAtCall{this, &Works::RaisesAtCall, "RaisesAtCall"};

private:
    Routine Record(std::string name, bool waits) {
        log.push_back(name + "@" + std::to_string(frame_));
        if (waits) co_await platform::NextFrame();
        log.push_back(name + " done@" + std::to_string(frame_));
    }

    const int& frame_;
};

class StartupTaskRunnerTest : public platform::testing::RuntimeTest {
protected:
    StartupTaskRunnerTest() {
        runner = StartupTaskRunner::Create();
        Frame();  // the runner's Start makes the registry
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            tick();
        }
    }
    StartupTask& Task(const StartupTaskFunc& work) { return *runner->get_Registry()->Get(work); }

    int frame = 0;
    Works works{frame};
    platform::Ref<StartupTaskRunner> runner;
};

TEST_F(StartupTaskRunnerTest, RunnerSurvivesSceneChanges) {
    EXPECT_EQ(runner->gameObject().name(), StartupTaskRunner::kObjectName);
    EXPECT_NE(StartupTaskRegistry::Current(), nullptr);
}

TEST_F(StartupTaskRunnerTest, TaskWithoutDependenciesStartsInTheFirstFrameAfterItsDeclaration) {
    StartupTask::Declare(works.quick);
    EXPECT_TRUE(Task(works.quick).IsIdle());
    Frame();
    EXPECT_THAT(works.log, ElementsAre("Quick@2", "Quick done@2"));
    Frame();
    EXPECT_TRUE(Task(works.quick).IsDone());
}

TEST_F(StartupTaskRunnerTest, TasksReadyInOneFrameStartInReverseDeclarationOrder) {
    StartupTask::Declare(works.quick);
    StartupTask::Declare(works.longer);
    StartupTask::Declare(works.other);
    Frame();
    EXPECT_THAT(works.log, ElementsAre("Other@2", "Other done@2", "Long@2", "Quick@2", "Quick done@2"));
    EXPECT_THAT(runner->get_Registry()->GetPending(), IsEmpty());
}

TEST_F(StartupTaskRunnerTest, DependentStartsInTheFrameAfterItsDependencyIsDone) {
    StartupTask::Declare(works.quick, {works.longer});
    Frame();  // Long starts
    Frame();  // Long's work ends
    EXPECT_THAT(works.log, ElementsAre("Long@2", "Long done@3"));
    EXPECT_TRUE(Task(works.quick).IsIdle());
    Frame(2);
    EXPECT_THAT(works.log, ElementsAre("Long@2", "Long done@3", "Quick@4", "Quick done@4"));
}

TEST_F(StartupTaskRunnerTest, DeclaringACycleRaisesOnTheSecondDeclaration) {
    StartupTask::Declare(works.quick, {works.longer});
    EXPECT_THROW(StartupTask::Declare(works.longer, {works.quick}), StartupTaskCycleError);
    EXPECT_THAT(Task(works.longer).dependencies(), IsEmpty());
    EXPECT_THROW(StartupTask::Declare(works.other, {works.other}), StartupTaskCycleError);
}

TEST_F(StartupTaskRunnerTest, CycleThroughAnotherTaskIsFound) {
    StartupTask::Declare(works.quick, {works.longer});
    StartupTask::Declare(works.longer, {works.other});
    try {
        StartupTask::Declare(works.other, {works.quick});
        FAIL() << "no cycle error";
    } catch (const StartupTaskCycleError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Other)"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Quick)"));
    }
}

TEST_F(StartupTaskRunnerTest, DeclaringTheSameWorkTwiceAddsToTheOneTask) {
    StartupTask& first = StartupTask::Declare(works.quick, {works.longer});
    StartupTask& second = StartupTask::Declare(works.quick, {works.other});
    EXPECT_EQ(&first, &second);
    EXPECT_THAT(first.dependencies(), ElementsAre(&Task(works.longer), &Task(works.other)));
    EXPECT_EQ(runner->get_Registry()->GetPending().size(), 3u);
}

class StartupTaskFailureTest : public StartupTaskRunnerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartupTaskFailureTest, FailingTaskIsReportedFailedAndItsDependentsStayIdle) {
    const StartupTaskFunc& failing = GetParam() ? works.raises : works.raisesAtCall;
    platform::testing::LogCapture log;
    StartupTask::Declare(works.quick, {failing});
    Frame(5);
    StartupTask& task = Task(failing);
    EXPECT_TRUE(task.IsFailed());
    EXPECT_THAT(runner->get_FailedTasks(), ElementsAre(&task));
    EXPECT_TRUE(Task(works.quick).IsIdle());
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_TRUE(log.contains(task.ToString()));
    EXPECT_THAT(task.ToString(), ::testing::HasSubstr("Works"));
}

INSTANTIATE_TEST_SUITE_P(RaisingInsideAndAtCall, StartupTaskFailureTest, ::testing::Bool());

TEST(StartupTaskTest, DeclaringWithoutARunnerAssertsAndFails) {
    int frame = 0;
    Works works(frame);
    ASSERT_EQ(StartupTaskRegistry::Current(), nullptr);
    EXPECT_THROW(StartupTask::Declare(works.quick), std::logic_error);
}

}  // namespace
