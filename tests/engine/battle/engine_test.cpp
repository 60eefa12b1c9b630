// The engine object: fixed step, modes and host-interface registration.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "battle_core.h"
#include "null_ext_interface.h"
#include "base/ext_interface.h"
#include "battle/engine.h"
#include "fighter/common_resource_set.h"
#include "versus/cpu_ai_data_resource.h"

namespace {

using BattleCore::Engine;

// The frame callbacks are plain functions without a context argument, so what they see and what
// they should do passes through globals. SetUp clears the call list and the pending request.
std::vector<std::string> g_calls;
int g_requestInStep = 0;  // mode to request from the next frame-begin callback, 0 for none
// Starts at -2 because -1 is what the engine reports when it has no mode; a callback that did not
// run can then be told apart.
int g_modeSeenAtFrameBegin = -2;

void onFrameBegin() {
    g_calls.push_back("begin");
    // Read before the request below, so it shows the mode the step began with.
    g_modeSeenAtFrameBegin = Engine::getInstance()->currentMode();
    if (g_requestInStep != 0) {
        BattleCoreEngineRequestMode(g_requestInStep);
        // Cleared so that the request is made in one step and not repeated in the next.
        g_requestInStep = 0;
    }
}
void onFrameEnd() { g_calls.push_back("end"); }

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_requestInStep = 0;
        BattleCoreEngineCreate();
        BattleCoreRegisterInterface(0);
        BattleCoreSetFrameBeginCallback(onFrameBegin);
        BattleCoreSetFrameEndCallback(onFrameEnd);
    }
    void TearDown() override {
        BattleCoreEngineDestroy();
        BattleCoreUnregisterInterface();
    }
    Engine& engine() { return *Engine::getInstance(); }
    // Counts the frame-begin calls, one per step that ran since SetUp.
    int steps() const {
        int n = 0;
        for (const auto& c : g_calls) n += c == "begin";
        return n;
    }
};

TEST_F(EngineTest, AccumulatorRunsOneStepAndDropsFurtherWholeSteps) {
    // 0.05 s is about three steps of 1/60 s. One runs and leaves about 0.0333; the next whole step
    // is dropped, not run later. In float, three steps come to slightly more than 0.05, so the
    // rest stays just below one step.
    EXPECT_TRUE(engine().update(false, 0.05f));
    EXPECT_EQ(steps(), 1);
    EXPECT_NEAR(engine().state().accumulator, 0.0166667f, 1e-5f);
    EXPECT_LT(engine().state().accumulator, engine().state().stepLength);
}

TEST_F(EngineTest, SlicesOfOneSixtiethEachRunOneStep) {
    // The first update passes the step flag as 0 and the other two as 1; each still runs exactly
    // one step.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BattleCoreEngineUpdate(i > 0, 0, 1.0f / 60.0f), 1);
    EXPECT_EQ(steps(), 3);
}

TEST_F(EngineTest, ShortSlicesCarryOverUntilAWholeStepHasGathered) {
    // 0.01 is less than 1/60, so nothing runs yet. The second slice brings the sum to 0.02, enough
    // for one step with about 0.0033 left over.
    EXPECT_EQ(BattleCoreEngineUpdate(0, 0, 0.01f), 0);
    EXPECT_EQ(BattleCoreEngineUpdate(1, 0, 0.01f), 1);
    EXPECT_EQ(steps(), 1);
}

TEST_F(EngineTest, StepFlagHasNoEffect) {
    // With no time passed, a set step flag must not force a step.
    EXPECT_EQ(BattleCoreEngineUpdate(1, 0, 0.0f), 0);
    EXPECT_EQ(steps(), 0);
}

TEST_F(EngineTest, EachStepCallsFrameBeginThenFrameEndOnce) {
    BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
    BattleCoreEngineUpdate(1, 0, 1.0f / 60.0f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"begin", "end", "begin", "end"}));
}

TEST_F(EngineTest, ModeRequestedInsideAStepAppliesAtTheStartOfTheNextUpdate) {
    BattleCoreEngineRequestMode(5);
    g_requestInStep = 7;
    BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
    // The callback has asked for 7 during this update, yet the mode is still 5 when it returns.
    EXPECT_EQ(engine().currentMode(), 5);
    BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
    // The frame-begin callback of the second update already sees 7, so the switch comes before the
    // step's callbacks.
    EXPECT_EQ(g_modeSeenAtFrameBegin, 7);
}

TEST_F(EngineTest, RequestingTheCurrentModeKeepsItsTaskAndMinusOneEndsIt) {
    BattleCoreEngineRequestMode(5);
    // A plain pointer kept for comparing addresses; the engine's own smart pointer owns the task.
    // A task built anew for the same mode would show as another address.
    const BattleCore::TinyTask* task = engine().state().currentTask.get();
    BattleCoreEngineRequestMode(5);
    EXPECT_EQ(engine().state().currentTask.get(), task);
    BattleCoreEngineRequestMode(-1);
    EXPECT_EQ(engine().state().currentTask, nullptr);
    EXPECT_EQ(BattleCoreEngineIsTaskReady(), 0);
}

TEST_F(EngineTest, PlayerIndexesOutsideZeroAndOneGiveNullInEveryMode) {
    for (int mode : {-1, 1, 4, 5}) {
        SCOPED_TRACE(mode);
        BattleCoreEngineRequestMode(mode);
        EXPECT_EQ(engine().getPlayerInterface(2), nullptr);
        EXPECT_EQ(engine().getPlayerInterface(-1), nullptr);
        // In mode 1 both player indexes must lead to the same interface.
        EXPECT_EQ(engine().getPlayerInterface(0), engine().getPlayerInterface(mode == 1 ? 1 : 0));
    }
}

TEST(EngineRegistration, ASecondInterfaceReplacesTheFirstWithoutCallingItsRelease) {
    BattleCoreEngineCreate();
    // Declared outside the engine, which keeps plain pointers to them. They and the counter
    // captured by reference must live until the engine is destroyed, since that is when a release
    // function runs.
    NullExtInterface first, second;
    int released = 0;
    // The two functions add different amounts, so the total names the caller: 10 means the second
    // ran once, 11 would mean both ran.
    Engine::getInstance()->registerInterfaceObject(&first, [&](BattleCoreExtInterface*) { ++released; });
    Engine::getInstance()->registerInterfaceObject(&second, [&](BattleCoreExtInterface* i) {
        EXPECT_EQ(i, &second);
        released += 10;
    });
    EXPECT_EQ(Engine::getInstance()->getInterfaceObject(), &second);
    EXPECT_EQ(released, 0);
    BattleCoreEngineDestroy();
    EXPECT_EQ(released, 10);  // destruction calls the registered release function with its interface
}

TEST(EngineLifetime, CreatingAgainAfterDestroyBuildsAFreshEngine) {
    BattleCoreEngineCreate();
    BattleCoreEngineRequestMode(5);
    BattleCoreEngineDestroy();
    EXPECT_EQ(Engine::getInstance(), nullptr);
    BattleCoreEngineCreate();
    ASSERT_NE(Engine::getInstance(), nullptr);
    // Mode 5 belonged to the destroyed engine; the new one starts without a mode.
    EXPECT_EQ(Engine::getInstance()->currentMode(), -1);
    BattleCoreEngineDestroy();
}

}  // namespace

namespace {

TEST(EngineLifetime, CpuAiTablesSetBeforeTheEngineSurviveItsCreation) {
    const int32_t records[3] = {5, 1, 2};  // one 12-byte record keyed 5
    // The count is in records, not integers: three int32 values make one record. With no engine
    // yet, the call itself has to bring the shared resource set into being.
    BattleCoreSetCpuAiTable(records, 1);
    CommonResourceSet* early = CommonResourceSet::getInstance();
    ASSERT_NE(early, nullptr);
    BattleCoreEngineCreate();
    // The engine takes over the set it finds; a new one in its place would lose the table.
    EXPECT_EQ(CommonResourceSet::getInstance(), early);
    ASSERT_NE(early->cpuAiData, nullptr);
    EXPECT_EQ(early->cpuAiData->commandTable().size(), 1u);
    BattleCoreEngineDestroy();
    // Destroying the engine also ends a set that was made before it, so the early pointer must not
    // be used from here on.
    EXPECT_EQ(CommonResourceSet::getInstance(), nullptr);
}

}  // namespace
