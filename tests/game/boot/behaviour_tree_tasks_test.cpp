// The tutorial trees' conditions (feature unlocked, any linked unit, key-value store ready) and their
// battle actions (the opponent's CPU behaviour, player cards, counting battle events).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/server_key_value_store.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/boot/tasks/add_player_cards_task.h"
#include "game/boot/tasks/any_linked_unit_condition.h"
#include "game/boot/tasks/boot_task_names.h"
#include "game/boot/tasks/count_battle_events_task.h"
#include "game/boot/tasks/feature_unlocked_condition.h"
#include "game/boot/tasks/key_value_store_ready_condition.h"
#include "game/boot/tasks/set_cpu_action_set_task.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/master_data_store.h"
#include "game/framework/service_locator.h"
#include "game/screens/menu/progress_counter_view.h"
#include "game/services/battle_event_hub.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "tests/game/backend/scripted_key_value_service.h"
#include "tests/game/services/preview_fakes.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/fake_battle_core.h"

namespace {

using platform::GameObject;
using platform::Ref;
using preview_fakes::RecordingMatchHost;

// The service locator and the master data instance outlive a test, so both are emptied before and
// after each one. Until a test calls Match no battle host is registered, and conditions and
// actions meet an empty locator.
class BehaviourTreeTasksTest : public platform::testing::RuntimeTest {
protected:
    BehaviourTreeTasksTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
    ~BehaviourTreeTasksTest() override {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
    // A match of `count` entries on a registered host.
    std::shared_ptr<BattlePlayerControllers> Match(int count) {
        // Calling Match again registers the same host but gives it a new controllers object, so a
        // later Match(1) replaces the two entries of an earlier Match(2) and does not add to them.
        // Match(0) leaves a host whose entry list is empty.
        ServiceLocator::Register(host);
        host->controllers = std::make_shared<BattlePlayerControllers>();
        for (int i = 0; i < count; ++i) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            // The entry and its proxy carry the same index, equal to the position in the list. The
            // CPU test relies on this when it expects player 1 for the second entry.
            entry->set_PlayerIndex(i);
            entry->SetProxy(std::make_shared<BattlePlayerProxy>(i));
            host->controllers->Entries.push_back(entry);
        }
        return host->controllers;
    }

    FakeBattleCore engine;
    std::shared_ptr<RecordingMatchHost> host = std::make_shared<RecordingMatchHost>();
};

TEST_F(BehaviourTreeTasksTest, FeatureUnlockedFollowsTheMainDataServiceAndIsFalseWithoutIt) {
    FeatureUnlockedCondition condition;
    condition.featureId = 7;
    condition.Enable();
    // No MainDataService is registered yet, so the condition has to answer false here and not fail
    // on the missing service.
    EXPECT_FALSE(condition.Check());

    Ref<MainDataService> data = GameObject::Create("Data")->AddComponent<MainDataService>();
    ServiceLocator::Register(data.get());
    // Feature 7 opens at level 3. The rows below step around that limit: 2 is still locked, 3
    // itself already counts as unlocked, and 9 stays unlocked.
    data->UnlockLevels[7] = 3;
    struct Row {
        int level;
        bool unlocked;
    };
    for (const Row row : {Row{2, false}, Row{3, true}, Row{9, true}}) {
        data->Level.set_Value(row.level);
        EXPECT_EQ(condition.Check(), row.unlocked) << row.level;
    }
    // A feature in no row never blocks.
    data->Level.set_Value(1);
    condition.featureId = 99;
    EXPECT_TRUE(condition.Check());
}

TEST_F(BehaviourTreeTasksTest, AnyLinkedUnitNeedsUserDataAndOneLinkedUnit) {
    AnyLinkedUnitCondition condition;
    condition.Enable();
    // The condition must get past four hurdles in turn: no API service, a service whose UserData
    // is still null, a store without units, and a store whose unit has no link. Each of them has
    // to give false.
    EXPECT_FALSE(condition.Check());
    auto api = std::make_shared<ApiService>();
    ServiceLocator::Register(api);
    EXPECT_FALSE(condition.Check());  // before Init: no user data
    api->UserData = std::make_unique<UserDataStore>();
    EXPECT_FALSE(condition.Check());
    const auto plain = preview_fakes::Unit(1, "A");
    const auto linked = preview_fakes::Unit(2, "B");
    api->UserData->Units.Add(plain);
    EXPECT_FALSE(condition.Check());
    api->UserData->Units.Add(linked);
    // The link is set after the unit went into the store, so the condition has to look at
    // LinkedUnit when it is checked and not when the unit is added.
    linked->LinkedUnit = preview_fakes::Unit(3, "C");
    EXPECT_TRUE(condition.Check());
}

TEST_F(BehaviourTreeTasksTest, TheKeyValueStoreIsReadyOnceItsLoadAnswered) {
    KeyValueStoreReadyCondition condition;
    condition.Enable();
    EXPECT_FALSE(condition.Check());
    struct Row {
        bool service;
        bool fails;
        bool ready;
    };
    // Without a key-value service the store stays unready even after Initialize. With one, a
    // failed read counts as an answer too, so the third row expects ready; otherwise a tree
    // waiting on this condition would be held up by a server error.
    for (const Row row : {Row{false, false, false}, Row{true, false, true}, Row{true, true, true}}) {
        // Each round starts from an empty locator, so the first row really has no service and
        // later rows do not find the previous round's store.
        ServiceLocator::Clear();
        auto values = std::make_shared<ScriptedKeyValueService>();
        if (row.fails) values->readError = ApiError("down", 500);
        if (row.service) ServiceLocator::Register(values);
        Ref<ServerKeyValueStore> store = GameObject::Create("Store")->AddComponent<ServerKeyValueStore>();
        ServiceLocator::Register(store.get());
        // A registered store is not enough: until Initialize has run, the condition must stay
        // false.
        EXPECT_FALSE(condition.Check());
        store->Initialize();
        EXPECT_EQ(condition.Check(), row.ready) << row.service << row.fails;
        platform::Object::DestroyImmediate(&store->gameObject());
    }
}

TEST_F(BehaviourTreeTasksTest, TheMatchCheckLogsAndEndsEveryBattleAction) {
    // The pass with -1 has no host registered at all, the pass with 0 has a host with no entries.
    // The order matters, because the host that Match registers would still be there for a later
    // pass.
    for (const int entries : {-1, 0}) {
        if (entries == 0) Match(0);
        platform::testing::LogCapture log;
        SetCpuActionSetTask cpu;
        cpu.Execute();
        AddPlayerCardsTask cards;
        cards.cardKeys = {1};
        cards.Execute();
        EXPECT_EQ(cpu.status(), platform::bt::TaskStatus::Success);
        EXPECT_EQ(cards.status(), platform::bt::TaskStatus::Success);
        // The capture is created inside the loop, so each pass counts from zero: one error from
        // the CPU action and one from the card action.
        EXPECT_EQ(log.count(platform::LogType::Error), 2u) << entries;
        EXPECT_TRUE(log.contains(BootTaskNames::kNoMatch));
    }
}

TEST_F(BehaviourTreeTasksTest, TheCpuTaskSetsTheOpponentsBehaviourSecondValueFirst) {
    Match(2);
    SetCpuActionSetTask task;
    task.firstValue = 6;
    task.secondValue = 2;
    // Engine calls made while the match was set up are dropped, so the size check below sees just
    // what Execute sends.
    engine.clear();
    task.Execute();
    const auto changes = engine.callsOf("PlayerChangeCpuAi");
    ASSERT_EQ(changes.size(), 1u);
    // The engine receives the player index first, then secondValue (2), then firstValue (6).
    // Swapping the last two would still compile, as all three are int32_t, so the arguments are
    // checked one by one.
    EXPECT_EQ(changes[0].arg<int32_t>(0), 1);
    EXPECT_EQ(changes[0].arg<int32_t>(1), 2);
    EXPECT_EQ(changes[0].arg<int32_t>(2), 6);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);

    // A match of one player: nothing to set, the action still ends.
    Match(1);
    engine.clear();
    task.Execute();
    EXPECT_EQ(engine.count("PlayerChangeCpuAi"), 0);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
}

TEST_F(BehaviourTreeTasksTest, CardsTheDeckDoesNotHoldAreLoggedAndTheActionEnds) {
    Match(1);
    // The deck exists but holds no cards, so value 0 cannot be found. This differs from having no
    // match: the action gets as far as the lookup, logs one error and posts nothing to the engine.
    host->controllers->Entries[0]->set_Deck(std::make_shared<CardDeck>());
    platform::testing::LogCapture log;
    AddPlayerCardsTask task;
    task.cardValues = {0};
    task.Execute();
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    EXPECT_EQ(log.count(platform::LogType::Error), 1u);
    EXPECT_EQ(engine.count("PostMessage"), 0);
}

// -- Counting battle events --

void Raise(int id) {
    // The hub calls its listeners before Dispatch returns, which is why the tests can read count
    // and status straight after Raise.
    BattleEventHub::get_Instance().Dispatch(BootTaskNames::kBattleEvent, id, nullptr, 0);
}

TEST_F(BehaviourTreeTasksTest, WithoutADialogTheThirdMatchingEventEndsTheCount) {
    Match(1);
    CountBattleEventsTask task;
    task.eventId = 12;
    task.targetCount = 3;
    task.Execute();
    // Events 5 and 13 are ignored and the two 12s bring the count to 2, one short of the target.
    for (const int id : {12, 5, 12, 13}) Raise(id);
    EXPECT_EQ(task.count, 2);
    EXPECT_TRUE(task.isRunning());
    Raise(12);
    EXPECT_EQ(task.count, 3);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    Raise(12);  // no longer listening
    EXPECT_EQ(task.count, 3);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BootTaskNames::kBattleEvent), 0);
}

TEST_F(BehaviourTreeTasksTest, TheCountGoesOnAcrossRunsOfTheSameNode) {
    Match(1);
    CountBattleEventsTask task;
    task.eventId = 1;
    task.targetCount = 2;
    task.Execute();
    Raise(1);
    // Stop ends the run but keeps the count at 1, so the single event of the second run reaches
    // the target of 2. If Execute reset the count, the task would still be running at the end.
    task.Stop();
    task.Execute();
    Raise(1);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
}

TEST_F(BehaviourTreeTasksTest, TheCounterDialogShowsTheCountAndItsCompletionEndsTheAction) {
    Match(1);
    const Ref<GameObject> dialog = GameObject::Create("Counter");
    // The dialog starts hidden, so the activeSelf check shows that OnDialogOpened is what makes it
    // visible.
    dialog->SetActive(false);
    const Ref<ProgressCounterView> counter = dialog->AddComponent<ProgressCounterView>();
    counter->CounterText = GameObject::Create("Text")->AddComponent<platform::Text>();
    CountBattleEventsTask task;
    task.eventId = 4;
    task.targetCount = 2;
    task.dialogName = "CounterDialog";
    task.Execute();
    task.OnDialogOpened(counter.get());  // as the view stack answers
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(counter->Target, 2);
    // The text at zero is only compared for a change, so the test does not depend on how the view
    // words its count.
    const std::string zero = counter->CounterText->text();
    Raise(4);
    EXPECT_NE(counter->CounterText->text(), zero);
    Raise(4);
    EXPECT_TRUE(task.isRunning());  // the completion plays first
    // The count is already 2 of 2; these frames let the view finish its completion, which then
    // ends the task.
    tick(8);
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
}

TEST_F(BehaviourTreeTasksTest, StoppingTheCountEarlyRemovesTheCounterDialog) {
    Match(1);
    const Ref<ProgressCounterView> counter = GameObject::Create("Counter")->AddComponent<ProgressCounterView>();
    CountBattleEventsTask task;
    // No eventId is set here. Its default matches id 0, so Raise(0) below counts as a hit.
    task.targetCount = 3;
    task.dialogName = "CounterDialog";
    task.Execute();
    task.OnDialogOpened(counter.get());
    Raise(0);
    task.Stop();
    // The dialog is gone only after a frame has passed; then the reference to the destroyed view
    // tests false.
    tick();
    EXPECT_FALSE(counter);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BootTaskNames::kBattleEvent), 0);
    Raise(0);
    EXPECT_EQ(task.count, 1);
}

TEST_F(BehaviourTreeTasksTest, ATaskGoneBeforeItsBattleLeavesNoListener) {
    Match(1);
    {
        // The task leaves its scope while still counting, so its destructor has to remove the
        // listener. Otherwise the next Raise would call into a destroyed object.
        CountBattleEventsTask task;
        task.Execute();
    }
    Raise(0);
    EXPECT_EQ(BattleEventHub::get_Instance().ListenerCount(BootTaskNames::kBattleEvent), 0);
}

}  // namespace
