/*
 * Runs a condition and an action through TaskSequenceRunner and checks the order of their
 * callbacks. Both task types write to a log owned by the test, so one list shows how their calls
 * interleave. Tasks are added by reference, then Start and Tick drive them, and status reports how
 * the sequence stands.
 */
#include "platform/bt/task_sequence_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::bt {
namespace {

using ::testing::ElementsAre;

class Flag : public ConditionTask {
public:
    // The log is held by reference, so each test declares it before its tasks and it is destroyed
    // after them.
    explicit Flag(std::vector<std::string>& log) : log_(log) {}
    bool value = false;

protected:
    void OnEnable() override { log_.push_back("flag.enable"); }
    void OnDisable() override { log_.push_back("flag.disable"); }
    bool OnCheck() override { return value; }

private:
    std::vector<std::string>& log_;
};

// Ends after `updates` updates with `success`; 0 ends it in OnExecute.
class Counted : public ActionTask {
public:
    Counted(std::vector<std::string>& log, int updates, bool success)
        : log_(log), updates_(updates), success_(success) {}

protected:
    void OnExecute() override {
        log_.push_back("action.execute");
        if (updates_ == 0) EndAction(success_);
    }
    void OnUpdate() override {
        log_.push_back("action.update");
        // Counts down before comparing: with 2 updates the first call leaves 1 and goes on, the
        // second leaves 0 and ends the action.
        if (--updates_ <= 0) EndAction(success_);
    }
    void OnStop() override { log_.push_back("action.stop"); }

private:
    std::vector<std::string>& log_;
    int updates_;
    bool success_;
};

TEST(ConditionTaskTest, DisabledConditionIsFalseAndInvertFlipsTheAnswer) {
    std::vector<std::string> log;
    Flag flag(log);
    flag.value = true;
    // The value is already true here, so the false answer comes from the condition not being
    // enabled.
    EXPECT_FALSE(flag.Check());
    flag.Enable();
    // Enabling twice must not repeat OnEnable; the log at the end holds a single entry.
    flag.Enable();
    EXPECT_TRUE(flag.Check());
    flag.invert = true;
    EXPECT_FALSE(flag.Check());
    EXPECT_THAT(log, ElementsAre("flag.enable"));
}

TEST(TaskSequenceRunnerTest, ConditionHoldsTheSequenceUntilItIsTrue) {
    std::vector<std::string> log;
    Flag flag(log);
    Counted action(log, 2, true);
    TaskSequenceRunner runner;
    runner.Add(flag);
    runner.Add(action);
    runner.Start();
    runner.Tick();
    EXPECT_EQ(runner.currentStep(), 0u);
    flag.value = true;
    // These two ticks cover the passed condition, the execute and both updates, so a condition
    // that turns true does not use up a tick of its own.
    runner.Tick();
    runner.Tick();
    EXPECT_EQ(runner.status(), TaskStatus::Success);
    EXPECT_THAT(log, ElementsAre("flag.enable", "flag.disable", "action.execute", "action.update",
                                 "action.update", "action.stop"));
}

TEST(TaskSequenceRunnerTest, FailedActionFailsTheSequence) {
    std::vector<std::string> log;
    // With 0 updates it ends inside OnExecute, which covers an action that fails before it was
    // ever updated.
    Counted failing(log, 0, false);
    Counted never(log, 1, true);
    TaskSequenceRunner runner;
    runner.Add(failing);
    runner.Add(never);
    runner.Start();
    runner.Tick();
    EXPECT_EQ(runner.status(), TaskStatus::Failure);
    // Still Resting means the runner did not touch the step after the failed one.
    EXPECT_EQ(never.status(), TaskStatus::Resting);
}

TEST(TaskSequenceRunnerTest, StopDisablesTheWaitingCondition) {
    std::vector<std::string> log;
    Flag flag(log);
    TaskSequenceRunner runner;
    runner.Add(flag);
    runner.Start();
    runner.Stop();
    EXPECT_FALSE(flag.isEnabled());
    EXPECT_EQ(runner.status(), TaskStatus::Resting);
}

}  // namespace
}  // namespace platform::bt
