// The tutorial trees under data/resources/Tutorial/ load with every task known by name and their fields on the
// defaults, and the first-battle tree plays its fight through to its end.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/scripted_battle_task.h"
#include "game/screens/tutorial/battle_control_tasks.h"
#include "game/screens/tutorial/battle_tutorial_tasks.h"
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
    ASSERT_EQ(TasksOf<PlayCutsceneAction>(*tree).size(), 1u);
    EXPECT_TRUE(TasksOf<PlayCutsceneAction>(*tree)[0]->ShowVersusPanelAfter);
    EXPECT_EQ(TasksOf<PlayCutsceneAction>(*tree)[0]->OverlayDialogName, TutorialTaskNames::kOverlayDialog);
    ASSERT_EQ(TasksOf<GrantFighterTicketAction>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<GrantFighterTicketAction>(*tree)[0]->FighterId, 1);
    ASSERT_EQ(TasksOf<ShowViewTask>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<ShowViewTask>(*tree)[0]->ViewName, "Home");
    EXPECT_EQ(tree->conditions().size(), 1u);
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

// The auto-play lasts 3 real seconds, then the fight goes on for real until the match stops, which
// leads on to the cutscene.
TEST_F(TutorialTreesTest, TheFirstBattleTreeAutoPlaysThenWaitsForTheFightToStop) {
    const platform::Ref<GameManager> manager =
        platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ServiceLocator::Register(manager.get());
    auto match = std::make_shared<BattlePlayerControllers>();
    match->Entries.push_back(std::make_shared<BattlePlayerEntry>());
    match->set_IsRunning(true);
    manager->set_PlayerControllers(match);
    const auto tree = LoadData("FirstBattle.json");
    tree->Start();
    // 13 frames of a quarter second.
    for (int frame = 0; frame < 13; ++frame) {
        tick();
        tree->Tick();
    }
    EXPECT_FALSE(match->get_AutoPlay());
    ASSERT_EQ(TasksOf<PlayerSwitchAction>(*tree).size(), 1u);
    EXPECT_TRUE(TasksOf<PlayerSwitchAction>(*tree)[0]->isRunning());
    tick();
    tree->Tick();
    EXPECT_EQ(tree->status(), platform::bt::TaskStatus::Running) << "the fight is still on";
    match->set_IsRunning(false);
    tick();
    tree->Tick();
    EXPECT_FALSE(TasksOf<PlayerSwitchAction>(*tree)[0]->isRunning());
    // Played or, where the run has no resources, ended at once: either way it was reached.
    EXPECT_NE(TasksOf<PlayCutsceneAction>(*tree)[0]->status(), platform::bt::TaskStatus::Resting)
        << "the stopped fight leads to the cutscene";
    tree->Stop();
}

}  // namespace
