#include "game/framework/state_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/framework/animator_state_machine.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the states did, as "Name.Hook" entries; owned by the test and handed to the states as owner.
struct Journal {
    std::vector<std::string> entries;
    float elapsedSeenInEnter = -1.0f;
    bool walkWanted = false;
};

class Walk;
class Stride;

class Recording : public State<Journal*> {
public:
    explicit Recording(std::string name) : name_(std::move(name)) {}
    void OnInitialize() override { owner()->entries.push_back(name_ + ".OnInitialize"); }
    void Enter() override {
        owner()->entries.push_back(name_ + ".Enter");
        owner()->elapsedSeenInEnter = machine().get_ElapsedTime();
    }
    void Exit() override { owner()->entries.push_back(name_ + ".Exit"); }
    void Execute(float) override { owner()->entries.push_back(name_ + ".Execute"); }

private:
    std::string name_;
};

class Idle : public Recording {
public:
    Idle() : Recording("Idle") {}
    void CheckTransitions() override;
};

class Walk : public Recording {
public:
    Walk() : Recording("Walk") {}
};

void Idle::CheckTransitions() {
    if (owner()->walkWanted) machine().ChangeState<Walk>();
}

class Jump : public Recording {
public:
    Jump() : Recording("Jump") {}
};

TEST(StateMachineTest, ConstructionInitializesThenEntersTheInitialState) {
    Journal journal;
    StateMachine<Journal*> machine(&journal, std::make_unique<Idle>());
    machine.AddState(std::make_unique<Walk>());
    EXPECT_THAT(journal.entries, ElementsAre("Idle.OnInitialize", "Idle.Enter", "Walk.OnInitialize"));
    EXPECT_EQ(machine.get_PreviousState(), nullptr);
    EXPECT_EQ(machine.get_ElapsedTime(), 0.0f);
}

TEST(StateMachineTest, ChangingToTheCurrentClassChangesNothing) {
    Journal journal;
    StateMachine<Journal*> machine(&journal, std::make_unique<Idle>());
    int changes = 0;
    machine.add_StateChanged(Delegate<>([&changes] { ++changes; }));
    machine.Update(0.5f);
    journal.entries.clear();

    Idle& same = machine.ChangeState<Idle>();

    EXPECT_EQ(&same, &machine.get_CurrentState());
    EXPECT_THAT(journal.entries, IsEmpty());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(machine.get_ElapsedTime(), 0.5f);
}

TEST(StateMachineTest, ChangeEntersWithTheOldElapsedTimeThenResetsIt) {
    Journal journal;
    StateMachine<Journal*> machine(&journal, std::make_unique<Idle>());
    machine.AddState(std::make_unique<Walk>());
    int changes = 0;
    machine.add_StateChanged(Delegate<>([&changes] { ++changes; }));
    machine.Update(0.25f);
    machine.Update(0.5f);
    journal.entries.clear();

    Walk& walk = machine.ChangeState<Walk>();

    EXPECT_EQ(&walk, &machine.get_CurrentState());
    EXPECT_THAT(journal.entries, ElementsAre("Idle.Exit", "Walk.Enter"));
    EXPECT_EQ(journal.elapsedSeenInEnter, 0.75f);
    EXPECT_EQ(machine.get_ElapsedTime(), 0.0f);
    EXPECT_EQ(changes, 1);
    const State<Journal*>* previous = machine.get_PreviousState();
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(typeid(*previous), typeid(Idle));
}

TEST(StateMachineTest, ChangeInCheckTransitionsExecutesTheNewStateInTheSameUpdate) {
    Journal journal;
    StateMachine<Journal*> machine(&journal, std::make_unique<Idle>());
    machine.AddState(std::make_unique<Walk>());
    journal.entries.clear();
    journal.walkWanted = true;

    machine.Update(0.25f);

    EXPECT_THAT(journal.entries, ElementsAre("Idle.Exit", "Walk.Enter", "Walk.Execute"));
}

TEST(StateMachineTest, SecondStateOfOneClassIsRefusedAndTheFirstStays) {
    Journal journal;
    StateMachine<Journal*> machine(&journal, std::make_unique<Idle>());
    State<Journal*>& first = machine.AddState(std::make_unique<Walk>());
    journal.entries.clear();

    EXPECT_THROW(machine.AddState(std::make_unique<Walk>()), std::invalid_argument);
    EXPECT_THROW(machine.AddState(nullptr), std::invalid_argument);

    EXPECT_THAT(journal.entries, IsEmpty());  // the refused state was never initialized
    EXPECT_EQ(&machine.ChangeState<Walk>(), &first);
}

TEST(StateMachineTest, ChangeToAClassNeverAddedFailsAfterTheExit) {
    Journal journal;
    StateMachine<Journal*> machine(&journal, std::make_unique<Idle>());
    journal.entries.clear();

    EXPECT_THROW(machine.ChangeState<Jump>(), std::out_of_range);

    EXPECT_THAT(journal.entries, ElementsAre("Idle.Exit"));
    const State<Journal*>& current = machine.get_CurrentState();
    EXPECT_EQ(typeid(current), typeid(Idle));
    EXPECT_EQ(machine.get_PreviousState(), &machine.get_CurrentState());
}

TEST(StateMachineTest, NameConstructorHashesTheName) {
    class Named : public State<Journal*> {
    public:
        Named() : State("Base Layer.Run") {}
    };
    EXPECT_EQ(Named().get_NameHash(), platform::Animator::StringToHash("Base Layer.Run"));
    EXPECT_EQ(State<Journal*>().get_NameHash(), 0);
}

// Animator-driven states: they run only while layer 0 plays them.

class AnimatorStateMachineTest : public platform::testing::RuntimeTest {
protected:
    platform::Ref<platform::Animator> animator =
        platform::GameObject::Create("Hero")->AddComponent<platform::Animator>();
    Journal journal;
};

class Pose : public AnimatorState<Journal*> {
public:
    Pose() : name_("Any") {}
    Pose(std::string name, int hash) : AnimatorState(hash), name_(std::move(name)) {}
    Pose(std::string name, std::string_view fullPath) : AnimatorState(fullPath), name_(std::move(name)) {}
    void Enter() override { owner()->entries.push_back(name_ + ".Enter"); }
    void Exit() override { owner()->entries.push_back(name_ + ".Exit"); }
    void CheckTransitions() override;
    void Execute(const platform::AnimatorStateInfo& info, float) override {
        owner()->entries.push_back(name_ + ".Execute");
        lastInfoHash = info.fullPathHash;
    }
    int lastInfoHash = 0;

private:
    std::string name_;
};

class Stance : public Pose {
public:
    explicit Stance(int hash) : Pose("Stance", hash) {}
    explicit Stance(std::string_view fullPath) : Pose("Stance", fullPath) {}
};

class Stride : public Pose {
public:
    Stride() : Pose("Stride", 0) {}
};

void Pose::CheckTransitions() {
    owner()->entries.push_back(name_ + ".CheckTransitions");
    if (owner()->walkWanted) machine().ChangeState<Stride>();
}

TEST_F(AnimatorStateMachineTest, StateRunsOnlyWhileLayerZeroPlaysItsFullPath) {
    animator->Play("Base Layer.Idle");
    AnimatorStateMachine<Journal*> machine(*animator, &journal, std::make_unique<Stance>("Base Layer.Run"));
    journal.entries.clear();

    machine.Update(0.25f);
    EXPECT_THAT(journal.entries, IsEmpty());

    animator->Play("Run");  // the short name alone is not the state's full path
    machine.Update(0.25f);
    EXPECT_THAT(journal.entries, IsEmpty());

    animator->Play("Base Layer.Run");
    machine.Update(0.25f);
    EXPECT_THAT(journal.entries, ElementsAre("Stance.CheckTransitions", "Stance.Execute"));
    EXPECT_EQ(static_cast<Stance&>(machine.get_CurrentState()).lastInfoHash,
              platform::Animator::StringToHash("Base Layer.Run"));
}

class AnimatorAnyStateTest : public AnimatorStateMachineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnimatorAnyStateTest, StateWithHashZeroRunsEveryFrame) {
    animator->Play("Base Layer.Idle");
    std::unique_ptr<Pose> state = GetParam() ? std::make_unique<Stance>(0) : std::make_unique<Pose>();
    AnimatorStateMachine<Journal*> machine(*animator, &journal, std::move(state));
    journal.entries.clear();
    machine.Update(0.25f);
    animator->Play("Base Layer.Jump");
    machine.Update(0.25f);
    EXPECT_EQ(journal.entries.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(HashAndDefaultConstructors, AnimatorAnyStateTest, ::testing::Bool());

TEST_F(AnimatorStateMachineTest, ChangeInCheckTransitionsExecutesFromTheNextFrame) {
    AnimatorStateMachine<Journal*> machine(*animator, &journal, std::make_unique<Stance>(0));
    machine.AddState(std::make_unique<Stride>());
    int changes = 0;
    machine.add_StateChanged(Delegate<>([&changes] { ++changes; }));
    journal.entries.clear();
    journal.walkWanted = true;

    machine.Update(0.25f);
    EXPECT_THAT(journal.entries, ElementsAre("Stance.CheckTransitions", "Stance.Exit", "Stride.Enter"));
    EXPECT_EQ(changes, 1);

    journal.entries.clear();
    machine.Update(0.25f);
    EXPECT_THAT(journal.entries, ElementsAre("Stride.CheckTransitions", "Stride.Execute"));
}

}  // namespace
