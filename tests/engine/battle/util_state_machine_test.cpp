#include "battle/util_state_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// States log their runs; each state's result and request come from the test.
class Machine : public zl::utility::utilStateMachine<Machine> {
public:
    Machine() = default;
    explicit Machine(State initial) : utilStateMachine(initial) {}

    int a() { return run("a"); }
    int b() { return run("b"); }
    int c() { return run("c"); }

    using utilStateMachine::changeState;

    std::string log;
    // What the next run of a state requests and returns.
    State request = nullptr;
    int result = kDone;
    // A state returning kContinue with no request runs again at once; stop it after some runs.
    int limit = 10;

private:
    int run(const char* name) {
        log += name;
        if (--limit <= 0) return kDone;
        const State next = request;
        request = nullptr;
        if (next) changeState(next);
        const int r = result;
        result = kDone;
        return r;
    }
};

TEST(UtilStateMachine, WithoutStateOrRequestAnUpdateDoesNothing) {
    Machine machine;
    machine.update();
    EXPECT_EQ(machine.log, "");
    EXPECT_EQ(machine.getCurrentState(), nullptr);
}

TEST(UtilStateMachine, TheInitialStateRunsWithoutATransition) {
    Machine machine(&Machine::a);
    machine.update();
    EXPECT_EQ(machine.log, "a");
    EXPECT_EQ(machine.getPreviousState(), nullptr);
    machine.update();
    EXPECT_EQ(machine.log, "aa") << "a state that asks nothing waits and runs again";
}

TEST(UtilStateMachine, ContinueChainsIntoTheRequestedStateWithinTheUpdate) {
    Machine machine(&Machine::a);
    machine.request = &Machine::b;
    machine.result = Machine::kContinue;
    machine.update();
    EXPECT_EQ(machine.log, "ab");
    EXPECT_TRUE(machine.isState(&Machine::b));
    EXPECT_EQ(machine.getPreviousState(), &Machine::a);
}

TEST(UtilStateMachine, ARequestWithDoneRunsTheNewStateAtTheFollowingUpdate) {
    Machine machine(&Machine::a);
    machine.request = &Machine::b;
    machine.update();
    EXPECT_EQ(machine.log, "a");
    EXPECT_TRUE(machine.isState(&Machine::a)) << "a pending request does not count";
    EXPECT_EQ(machine.getPendingState(), &Machine::b);
    machine.update();
    EXPECT_EQ(machine.log, "ab");
    EXPECT_TRUE(machine.isState(&Machine::b));
}

TEST(UtilStateMachine, OnlyTheLastOfTwoRequestsTakesEffect) {
    Machine machine(&Machine::a);
    machine.update();
    machine.changeState(&Machine::b);
    machine.changeState(&Machine::c);
    machine.update();
    EXPECT_EQ(machine.log, "ac");
    EXPECT_EQ(machine.getPreviousState(), &Machine::a);
}

TEST(UtilStateMachine, ContinueWithoutARequestRunsTheSameStateAgainAtOnce) {
    Machine machine(&Machine::a);
    machine.limit = 3;
    machine.result = Machine::kContinue;
    machine.update();
    // The second run returns done (its result was reset), so the loop stops there.
    EXPECT_EQ(machine.log, "aa");
}

}  // namespace
