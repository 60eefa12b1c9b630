// The fighter-item step's condition codes, the team condition, the player switch and its wait for the
// match to stop, the stopped condition and the speed task.
#include "game/screens/tutorial/battle_control_tasks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle_core_messages.h"
#include "fake_battle_core.h"
#include "game/battle/game_manager.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::bt::TaskStatus;

// Drives tutorial tasks and conditions by hand, calling Execute, Update and Stop where the
// behaviour tree would. Fighter items are plain objects that the step finds by name, and the match
// is reached through the manager in the service locator. Services and master data are shared by
// the whole process, so the fixture resets both before and after a test. StartMatch has to be
// called by a test that needs a running match; the others see the tasks without one.
class BattleControlTasksTest : public platform::testing::RuntimeTest {
protected:
    BattleControlTasksTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        // Goes after the reset, which would otherwise drop the rarities that the fighters made by
        // Member refer to.
        match_fighters::AddRarities(5);
    }
    ~BattleControlTasksTest() override {
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
    }

    // A fighter item of that name holding the fighter (none for null), at a list index.
    Ref<GameObject> Item(const std::string& name, std::shared_ptr<OwnedUnitModel> unit, int index = 0) {
        const Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<platform::RectTransform>();
        object->AddComponent<platform::Button>();
        const Ref<UnitDetailView> view = object->AddComponent<UnitDetailView>();
        // The position that the list-index code compares with ListIndex; it is set by hand because
        // no list builds these items.
        view->Index = index;
        if (unit) view->SetUnit(std::move(unit));
        return object;
    }
    // Registers the manager and gives it a running match. The test keeps the match as well, so it
    // can stop it or read its speed behind the task's back.
    void StartMatch() {
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        match = std::make_shared<BattlePlayerControllers>();
        match->set_IsRunning(true);
        manager->set_PlayerControllers(match);
    }

    Ref<GameManager> manager;
    std::shared_ptr<BattlePlayerControllers> match;
};

// Code 1 picks the item without a fighter, 2 the first with one, 3 asks for Rarity and 4 for
// ListIndex. With {2, 3} the item of rarity 3 fails and the first of rarity 4 is taken, ahead of
// the equal one at index 3. Code 42 alone picks nothing, just like an empty list, but beside 2 it
// is passed over and the result is that of 2.
TEST_F(BattleControlTasksTest, TheFighterItemStepPicksTheFirstItemThatPassesEveryCode) {
    const std::string name = TutorialTaskNames::kFighterItemName;
    // Created first and of rarity 4, so it would pass {2, 3}; its different name is what keeps it
    // out.
    Item("OtherItem", match_fighters::Member(9, 4, "Striker"));
    const Ref<GameObject> empty = Item(name, nullptr, 0);
    const Ref<GameObject> rare3 = Item(name, match_fighters::Member(1, 3, "Striker"), 1);
    const Ref<GameObject> rare4 = Item(name, match_fighters::Member(2, 4, "Striker"), 2);
    Item(name, match_fighters::Member(3, 4, "Striker"), 3);
    struct Case {
        std::vector<int> codes;
        GameObject* picked;
    };
    const std::vector<Case> cases = {
        {{2, 3}, rare4.get()}, {{1}, empty.get()},     {{-1, 2}, rare3.get()}, {{4}, rare4.get()},
        {{42}, nullptr},       {{2, 42}, rare3.get()}, {{}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.codes));
        TutorialFighterItemAction task;
        task.Conditions = c.codes;
        task.Rarity = 4;
        task.ListIndex = 2;
        task.Execute();
        task.Update();
        EXPECT_EQ(task.Target.get(), c.picked);
        if (c.picked) {
            EXPECT_EQ(task.TargetName, name);
        }
        task.Stop();
    }
}

TEST_F(BattleControlTasksTest, DamagedAndKnockedOutCodesReadTheFighter) {
    auto hurt = match_fighters::Member(1, 1, "Striker", 40);
    auto out = match_fighters::Member(2, 1, "Striker", 0);
    out->set_IsKnockedOut(true);
    // Comes before the other two, so a code that was not checked would pick this item instead of
    // the expected one.
    const Ref<GameObject> healthy = Item("Slot", match_fighters::Member(3, 1, "Striker"));
    const Ref<GameObject> hurtItem = Item("Slot", hurt);
    const Ref<GameObject> outItem = Item("Slot", out);
    for (const auto& [code, picked] :
         std::vector<std::pair<int, GameObject*>>{{TutorialFighterItemAction::kDamaged, hurtItem.get()},
                                                  {TutorialFighterItemAction::kKnockedOut, outItem.get()}}) {
        TutorialFighterItemAction task;
        task.ItemName = "Slot";
        task.Conditions = {code};
        task.Execute();
        task.Update();
        EXPECT_EQ(task.Target.get(), picked) << code;
        task.Stop();
    }
    EXPECT_TRUE(healthy);
}

// The fixture has emptied the service locator, so the condition finds no service in any of the
// modes; it answers false instead of failing.
TEST_F(BattleControlTasksTest, TeamReadyIsFalseWithoutItsServiceAndForAnotherMode) {
    for (const int mode : {0, 1, 2, 3, -1}) {
        TeamReadyCondition condition;
        condition.Mode = mode;
        condition.Enable();
        EXPECT_FALSE(condition.Check()) << mode;
    }
}

TEST_F(BattleControlTasksTest, ThePlayerSwitchPostsOneAndZeroAndEndsWhenTheMatchStops) {
    FakeBattleCore fake;
    std::vector<std::pair<int, int>> switches;
    // The recorder has to be in place before Execute, which posts both messages itself, before the
    // first Update.
    fake.on(&BattleCoreEngineSendEvent, [&](int id, const void* data, int) {
        // The cast below fits this message's payload alone, so other ids are dropped before the
        // data is touched.
        if (id != BATTLE_MESSAGE_SET_PLAYER_SWITCH) return;
        const auto* pair = static_cast<const BattleIntPairPayload*>(data);
        switches.emplace_back(pair->First, pair->Second);
    });
    StartMatch();
    PlayerSwitchAction task;
    task.Execute();
    // Player 0 is switched to 1 first, then player 1 to 0.
    EXPECT_EQ(switches, (std::vector<std::pair<int, int>>{{0, 1}, {1, 0}}));
    task.Update();
    EXPECT_TRUE(task.isRunning());
    BattleStoppedCondition stopped;
    stopped.Enable();
    EXPECT_FALSE(stopped.Check());
    // The condition and the task both read this match again when asked, so neither needs a new
    // Enable or Execute to notice the stop.
    match->set_IsRunning(false);
    EXPECT_TRUE(stopped.Check());
    task.Update();
    EXPECT_EQ(task.status(), TaskStatus::Success);
}

TEST_F(BattleControlTasksTest, WithoutAMatchTheSwitchLogsAndEndsAndTheBattleCountsAsStopped) {
    platform::testing::LogCapture log;
    PlayerSwitchAction task;
    task.Execute();
    task.Update();
    EXPECT_EQ(task.status(), TaskStatus::Success);
    // Counted before the condition and the speed task run, so both errors belong to the switch
    // task.
    EXPECT_EQ(log.count(platform::LogType::Error), 2u);
    BattleStoppedCondition stopped;
    stopped.Enable();
    // Without a match the battle counts as stopped; a tutorial step waiting for its end would
    // otherwise wait forever.
    EXPECT_TRUE(stopped.Check());
    BattleSpeedAction speed;
    speed.Execute();
    EXPECT_EQ(speed.status(), TaskStatus::Success);
}

TEST_F(BattleControlTasksTest, TheSpeedTaskSetsTheMatchSpeed) {
    StartMatch();
    BattleSpeedAction task;
    task.Speed = 0.5f;
    // The speed task is finished when Execute returns and needs no Update.
    task.Execute();
    EXPECT_EQ(task.status(), TaskStatus::Success);
    // Exact comparison works here because 0.5 has an exact float value.
    EXPECT_EQ(match->get_GameSpeed(), 0.5f);
}

}  // namespace
