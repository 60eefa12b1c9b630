// The tutorial trees under data/resources/Tutorial/ load with every task known by name and their fields on the
// defaults, and the first-battle tree plays its fight through to its end over a recording engine.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle_core.h"
#include "fake_battle_core.h"
#include "game/battle/battle_touch_input.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/scripted_battle_task.h"
#include "game/screens/tutorial/battle_control_tasks.h"
#include "game/screens/tutorial/battle_tutorial_tasks.h"
#include "game/screens/tutorial/motion_value_condition.h"
#include "game/screens/tutorial/tutorial_fighter_focus.h"
#include "game/screens/tutorial/tutorial_focus_action.h"
#include "game/screens/tutorial/tutorial_task_types.h"
#include "game/ui/tasks/show_view_task.h"
#include "platform/bt/behaviour_document_loader.h"
#include "platform/bt/behaviour_tree.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

std::shared_ptr<platform::bt::BehaviourTree> LoadData(const std::string& file) {
    std::ifstream in(std::string(BATTLE_SOURCE_DIR) + "/data/resources/Tutorial/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return platform::bt::BehaviourDocumentLoader::LoadTree(text.str(), file);
}

template <class T>
std::vector<T*> TasksOf(const platform::bt::BehaviourTree& tree) {
    std::vector<T*> found;
    for (const auto& action : tree.actions())
        if (auto* task = dynamic_cast<T*>(action.get())) found.push_back(task);
    return found;
}

// The tasks of exactly that class, not of a class derived from it.
template <class T>
std::vector<T*> ExactTasksOf(const platform::bt::BehaviourTree& tree) {
    std::vector<T*> found;
    for (T* task : TasksOf<T>(tree))
        if (typeid(*task) == typeid(T)) found.push_back(task);
    return found;
}

class TutorialTreesTest : public platform::testing::RuntimeTest {
protected:
    TutorialTreesTest() {
        ServiceLocator::Clear();
        RegisterTutorialTaskTypes(platform::TypeRegistry::instance());
    }
    ~TutorialTreesTest() override { ServiceLocator::Clear(); }
};

TEST_F(TutorialTreesTest, TheFirstBattleTreeReadsItsTasksFields) {
    const auto tree = LoadData("FirstBattle.json");
    EXPECT_EQ(tree->name(), "FirstBattle");
    ASSERT_EQ(TasksOf<BattleAutoPlayAction>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<BattleAutoPlayAction>(*tree)[0]->Duration, 3.0f);
    ASSERT_EQ(ExactTasksOf<BattleActionCountTask>(*tree).size(), 1u);
    const BattleActionCountTask& count = *ExactTasksOf<BattleActionCountTask>(*tree)[0];
    EXPECT_EQ(count.ActionKinds, (std::vector<int>{0}));
    EXPECT_EQ(count.AllowedKinds, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(count.CounterDialogName, "TutorialCounterDialog");
    EXPECT_EQ(count.RequiredCount, 3);
    EXPECT_EQ(count.CpuActionSetA, 4);  // the defaults
    EXPECT_EQ(count.CpuActionSetB, 4);
    ASSERT_EQ(TasksOf<StatusFlagEdgeTask>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<StatusFlagEdgeTask>(*tree)[0]->PlayerFlagIndex, 20);
    EXPECT_TRUE(TasksOf<StatusFlagEdgeTask>(*tree)[0]->ActionKinds.empty());
    EXPECT_FALSE(TasksOf<StatusFlagEdgeTask>(*tree)[0]->RequireOpponentFlag);
    ASSERT_EQ(TasksOf<PlayCutsceneAction>(*tree).size(), 1u);
    EXPECT_TRUE(TasksOf<PlayCutsceneAction>(*tree)[0]->ShowVersusPanelAfter);
    EXPECT_EQ(TasksOf<PlayCutsceneAction>(*tree)[0]->OverlayDialogName, TutorialTaskNames::kOverlayDialog);
    ASSERT_EQ(TasksOf<GrantFighterTicketAction>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<GrantFighterTicketAction>(*tree)[0]->FighterId, 1);
    ASSERT_EQ(TasksOf<ShowViewTask>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<ShowViewTask>(*tree)[0]->ViewName, "Home");
    ASSERT_EQ(tree->conditions().size(), 2u);
    const auto* motion = dynamic_cast<const MotionValueCondition*>(tree->conditions()[0].get());
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->Mode, 0);
    EXPECT_EQ(motion->Threshold, 1.0f);
}

// The home walk-through ends by starting the scripted fight between two fighters of the sample data.
TEST_F(TutorialTreesTest, TheHomeTreeEndsInTheScriptedFight) {
    const auto tree = LoadData("HomeTutorial.json");
    ASSERT_FALSE(tree->actions().empty());
    const auto* fight = dynamic_cast<const ScriptedBattleTask*>(tree->actions().back().get());
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->playerFighterId, 2);
    EXPECT_EQ(fight->opponentFighterId, 2);
    EXPECT_EQ(fight->cpuActionSet, 4);  // the task's default
}

TEST_F(TutorialTreesTest, TheMenuTreeReadsItsFocusSteps) {
    const auto tree = LoadData("MenuTutorial.json");
    ASSERT_EQ(TasksOf<TutorialFocusAction>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<TutorialFocusAction>(*tree)[0]->TargetName, "TeamButton");
    EXPECT_EQ(TasksOf<TutorialFocusAction>(*tree)[0]->Delay, 0.75f);  // the constructor's default
    ASSERT_EQ(TasksOf<TutorialRarityFighterAction>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<TutorialRarityFighterAction>(*tree)[0]->Rarity, 3);
    ASSERT_EQ(TasksOf<TutorialFighterItemAction>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<TutorialFighterItemAction>(*tree)[0]->Conditions, (std::vector<int>{2, 3}));
    EXPECT_EQ(tree->conditions().size(), 2u);
}

// The first battle's tree over a recording engine: a player entry with a fighter and a proxy whose
// motion value and status flags the test answers.
class FirstBattleRunTest : public TutorialTreesTest {
protected:
    FirstBattleRunTest() {
        fake.on(&BattleCorePlayerGetMotionValue, [this](int) { return motionValue; });
        fake.on(&BattleCorePlayerGetStatusFlags, [this](int, int* count) -> const unsigned char* {
            *count = static_cast<int>(flags.size());
            return flags.data();
        });
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        match = std::make_shared<BattlePlayerControllers>();
        auto entry = std::make_shared<BattlePlayerEntry>();
        entry->set_Unit(std::make_shared<OwnedUnitModel>());
        entry->SetProxy(std::make_shared<BattlePlayerProxy>(0));
        // A motion the engine started, so that the count step reads a current action.
        entry->set_LastMessage(HostTextEventArgs{"walk_forward", 0, 0});
        match->Entries.push_back(entry);
        match->set_IsRunning(true);
        manager->set_PlayerControllers(match);
        tree = LoadData("FirstBattle.json");
    }

    BattlePlayerEntry& Player() const { return *match->Entries[0]; }
    // Frames of a quarter second with these keys held: the entry finishes its input, then the tree ticks.
    void Frames(int count, std::uint32_t held) {
        for (int frame = 0; frame < count; ++frame) {
            tick();
            input.SetInput(held, 0);
            Player().UpdateFrame(input, 0);
            tree->Tick();
        }
    }
    BattleActionCountTask& CountStep() const { return *ExactTasksOf<BattleActionCountTask>(*tree)[0]; }

    FakeBattleCore fake;
    float motionValue = 2.0f;
    std::vector<unsigned char> flags = std::vector<unsigned char>(21, 0);
    platform::Ref<GameManager> manager;
    std::shared_ptr<BattlePlayerControllers> match;
    BattleTouchInput input;
    std::shared_ptr<platform::bt::BehaviourTree> tree;
};

// The card key's bit; the mask adds swipes back and forward, the attack bands and the guard.
constexpr std::uint32_t kCardKey = 0x10000;
constexpr std::int32_t kCountMask = 0x10000 | 0x4 | 0x8 | 0x1C20 | 0x2000;

// The auto-play lasts 3 real seconds; then three presses of the card key end the count step, the
// motion value falling below 1 and the player's flag 20 rising end the next two, and the fight goes
// on until the match stops, which leads on to the cutscene.
TEST_F(FirstBattleRunTest, TheFirstBattleTreeCountsTheCardKeyThenWaitsForTheFightToStop) {
    tree->Start();
    Frames(13, 0);
    EXPECT_FALSE(match->get_AutoPlay());
    ASSERT_TRUE(CountStep().isRunning());
    EXPECT_EQ(Player().get_ActionMask(), kCountMask);
    EXPECT_EQ(Player().get_ActionMaskMode(), 1);
    // Walking and attacking are allowed but not counted.
    Frames(4, 0x8 | 0x20);
    Frames(2, kCardKey);
    EXPECT_TRUE(CountStep().isRunning()) << "two presses of three";
    Frames(1, kCardKey);
    EXPECT_EQ(CountStep().status(), platform::bt::TaskStatus::Success);
    EXPECT_EQ(Player().get_ActionMaskMode(), 0) << "the count step gave the input back";
    EXPECT_EQ(Player().get_ActionMask(), 0);
    StatusFlagEdgeTask& edge = *TasksOf<StatusFlagEdgeTask>(*tree)[0];
    Frames(3, 0);
    EXPECT_EQ(edge.status(), platform::bt::TaskStatus::Resting) << "the motion value is still 2";
    motionValue = 0.5f;
    Frames(2, 0);
    ASSERT_TRUE(edge.isRunning());
    flags[20] = 1;
    Frames(2, 0);
    EXPECT_EQ(edge.status(), platform::bt::TaskStatus::Success);
    ASSERT_EQ(TasksOf<PlayerSwitchAction>(*tree).size(), 1u);
    EXPECT_TRUE(TasksOf<PlayerSwitchAction>(*tree)[0]->isRunning());
    EXPECT_EQ(tree->status(), platform::bt::TaskStatus::Running) << "the fight is still on";
    match->set_IsRunning(false);
    Frames(1, 0);
    EXPECT_FALSE(TasksOf<PlayerSwitchAction>(*tree)[0]->isRunning());
    // Played or, where the run has no resources, ended at once: either way it was reached.
    EXPECT_NE(TasksOf<PlayCutsceneAction>(*tree)[0]->status(), platform::bt::TaskStatus::Resting)
        << "the stopped fight leads to the cutscene";
    tree->Stop();
}

// Stopped during its count step, the tree gives the player the full input back.
TEST_F(FirstBattleRunTest, TheFirstBattleTreesStopGivesTheInputBack) {
    tree->Start();
    Frames(14, 0);
    ASSERT_TRUE(CountStep().isRunning());
    ASSERT_EQ(Player().get_ActionMaskMode(), 1);
    tree->Stop();
    EXPECT_EQ(Player().get_ActionMask(), 0);
    EXPECT_EQ(Player().get_ActionMaskMode(), 0);
}

}  // namespace
