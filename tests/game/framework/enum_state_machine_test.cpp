/*
 * Drives a state machine whose hooks are found by name, such as Waiting_Enter, for the values of
 * an enum. The fixture registers the value names and the methods of Referee, then adds it to a
 * game object. Tests set an initial state, advance frames with tick and change states, while the
 * hooks append to a shared list of calls that shows their order.
 */
#include "game/framework/enum_state_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum class Phase { Waiting, Fighting, Resting };

// Has hooks for Waiting and Fighting only; Resting has none.
class Referee : public EnumStateMachine<Phase> {
public:
    std::vector<std::string> calls;

    // The registered names must be the value's name, an underscore and Enter, Update or Exit; a
    // hook registered under another name would not be found. The exit hook carries the non-public
    // flag to show that such methods are bound as well.
    static void RegisterType(platform::TypeRegistry& registry) {
        registry.add<Referee>("Referee")
            .method("Waiting_Enter", &Referee::WaitingEnter)
            .method("Waiting_Update", &Referee::WaitingUpdate)
            .method("Waiting_Exit", &Referee::WaitingExit, platform::kInstance | platform::kNonPublic)
            .method("Fighting_Enter", &Referee::FightingEnter);
    }

private:
    void WaitingEnter() { calls.push_back("Waiting.Enter"); }
    void WaitingUpdate() { calls.push_back("Waiting.Update"); }
    void WaitingExit() {
        // Records the current state during the exit hook: 1 is Fighting, so the machine has
        // already switched when Waiting's exit runs.
        calls.push_back("Waiting.Exit current=" + std::to_string(static_cast<int>(get_CurrentState())));
    }
    void FightingEnter() { calls.push_back("Fighting.Enter"); }
};

class EnumStateMachineTest : public platform::testing::RuntimeTest {
protected:
    // GoogleTest builds a new fixture for each test, so this registration runs again every time.
    EnumStateMachineTest() {
        EnumValues<Phase>::Register(
            {{"Waiting", Phase::Waiting}, {"Fighting", Phase::Fighting}, {"Resting", Phase::Resting}});
        Referee::RegisterType(platform::TypeRegistry::instance());
        referee = platform::GameObject::Create("Referee")->AddComponent<Referee>();
    }
    platform::Ref<Referee> referee;
};

TEST_F(EnumStateMachineTest, BindsTheHooksOfEveryValueByName) {
    const StateCallbacks* waiting = referee->FindCallbacks(Phase::Waiting);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->enter && waiting->update && waiting->exit);  // the non-public exit is found too
    const StateCallbacks* fighting = referee->FindCallbacks(Phase::Fighting);
    ASSERT_NE(fighting, nullptr);
    EXPECT_TRUE(fighting->enter);
    EXPECT_FALSE(fighting->update || fighting->exit);
}

TEST_F(EnumStateMachineTest, ValueWithoutMethodsIsRegisteredAndRunsNothing) {
    const StateCallbacks* resting = referee->FindCallbacks(Phase::Resting);
    // A value without hooks still has an entry, just with three empty callbacks; the machine must
    // check each one before calling it.
    ASSERT_NE(resting, nullptr);
    EXPECT_FALSE(resting->enter || resting->update || resting->exit);

    referee->SetInitialState(Phase::Resting);
    tick(2);
    referee->ChangeState(Phase::Fighting);
    EXPECT_THAT(referee->calls, ElementsAre("Fighting.Enter"));
}

TEST_F(EnumStateMachineTest, ChangeRunsExitWithTheNewValueCurrentThenEnter) {
    referee->SetInitialState(Phase::Waiting);
    tick(2);
    EXPECT_FLOAT_EQ(referee->get_ElapsedTime(), 2 * kFrame);

    referee->ChangeState(Phase::Fighting);

    EXPECT_THAT(referee->calls, ElementsAre("Waiting.Enter", "Waiting.Update", "Waiting.Update",
                                            "Waiting.Exit current=1", "Fighting.Enter"));
    EXPECT_EQ(referee->get_PreviousState(), Phase::Waiting);
    // The change sets the time back to zero, although two frames had passed in Waiting.
    EXPECT_EQ(referee->get_ElapsedTime(), 0.0f);
}

TEST_F(EnumStateMachineTest, ChangeToTheCurrentValueRunsNothing) {
    referee->SetInitialState(Phase::Waiting);
    tick();
    referee->calls.clear();

    referee->ChangeState(Phase::Waiting);

    EXPECT_THAT(referee->calls, IsEmpty());
    // The timer goes on as well: one frame has passed and the refused change does not reset it.
    EXPECT_FLOAT_EQ(referee->get_ElapsedTime(), kFrame);
}

TEST_F(EnumStateMachineTest, UnregisteredValueFails) {
    // 7 belongs to no registered value, so there is no entry to enter.
    EXPECT_THROW(referee->SetInitialState(static_cast<Phase>(7)), std::out_of_range);
}

}  // namespace
