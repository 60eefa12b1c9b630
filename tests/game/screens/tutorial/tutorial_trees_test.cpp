// The tutorial trees under data/resources/Tutorial/ load with every task known by name and their fields on the
// defaults, and the first-battle tree gives the player's input back when it is stopped.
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
#include "game/screens/tutorial/battle_control_tasks.h"
#include "game/screens/tutorial/battle_tutorial_tasks.h"
#include "game/screens/tutorial/tutorial_fighter_focus.h"
#include "game/screens/tutorial/tutorial_focus_action.h"
#include "game/screens/tutorial/tutorial_task_types.h"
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
    ASSERT_EQ(TasksOf<BattleActionCountTask>(*tree).size(), 2u);  // the count and the flag edge
    const BattleActionCountTask& count = *TasksOf<BattleActionCountTask>(*tree)[0];
    EXPECT_EQ(count.ActionKinds, (std::vector<int>{5, 0}));
    EXPECT_EQ(count.AllowedKinds, (std::vector<int>{8}));
    EXPECT_EQ(count.RequiredCount, 3);
    EXPECT_EQ(count.CounterDialogName, "TutorialCounterDialog");
    ASSERT_EQ(TasksOf<PlayCutsceneAction>(*tree).size(), 1u);
    EXPECT_TRUE(TasksOf<PlayCutsceneAction>(*tree)[0]->ShowVersusPanelAfter);
    EXPECT_EQ(TasksOf<PlayCutsceneAction>(*tree)[0]->OverlayDialogName, TutorialTaskNames::kOverlayDialog);
    ASSERT_EQ(TasksOf<GrantFighterTicketAction>(*tree).size(), 1u);
    EXPECT_EQ(TasksOf<GrantFighterTicketAction>(*tree)[0]->FighterId, 1);
    EXPECT_EQ(tree->conditions().size(), 2u);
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

TEST_F(TutorialTreesTest, TheFirstBattleTreeRunsAgainstTheMatchAndItsStopGivesTheInputBack) {
    const platform::Ref<GameManager> manager =
        platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ServiceLocator::Register(manager.get());
    auto match = std::make_shared<BattlePlayerControllers>();
    match->Entries.push_back(std::make_shared<BattlePlayerEntry>());
    manager->set_PlayerControllers(match);
    const auto tree = LoadData("FirstBattle.json");
    tree->Start();
    // The auto-play lasts 3 real seconds: 13 frames of a quarter second.
    for (int frame = 0; frame < 13; ++frame) {
        tick();
        tree->Tick();
    }
    EXPECT_FALSE(match->get_AutoPlay());
    EXPECT_EQ(match->Entries[0]->get_ActionMask(), 0x12004);
    EXPECT_EQ(match->Entries[0]->get_ActionMaskMode(), 1);
    tree->Stop();
    EXPECT_EQ(match->Entries[0]->get_ActionMask(), 0);
    EXPECT_EQ(match->Entries[0]->get_ActionMaskMode(), 0);
}

}  // namespace
