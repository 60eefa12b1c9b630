// The battle tutorial's tasks over a recording engine: the timed auto-play in real seconds, the
// count tasks' input limits, counting and restoring, the status-flag edges, the cutscene's missing
// resource and its skipping tap, and the grant of the first fighter ticket.
#include "game/screens/tutorial/battle_tutorial_tasks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle_core_messages.h"
#include "fake_battle_core.h"
#include "game/backend/api_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/user_data_store.h"
#include "game/battle/battle_touch_input.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/game_manager.h"
#include "game/battle_fx/sequencer/cutscene_sequence.h"
#include "game/battle_fx/sequencer/sequencer_types.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/metadata_item_def.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/screens/fighters/collection_types.h"
#include "game/screens/menu/progress_counter_view.h"
#include "game/screens/tutorial/tutorial_task_names.h"
#include "game/screens/tutorial/tutorial_task_types.h"
#include "game/ui/gestures/screen_raycast_controller.h"
#include "game/ui/menu_scene_behaviour.h"
#include "game/ui/view_stack_manager.h"
#include "game/ui/ui_types.h"
#include "platform/bt/behaviour_document_loader.h"
#include "platform/bt/behaviour_tree.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/game/ui/dialog_root.h"
#include "tests/game/ui/gestures/gesture_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::bt::TaskStatus;

// Runs the battle tutorial's tasks against a match of two entries, player 0 and the opponent 1,
// over a fake engine. SetUp builds the match and makes the engine's status flags come from the
// flags arrays, which SetFlag writes. Step plays one battle frame: input, then an optional motion
// message, then the task's Update. The derived fixtures restart the runtime in their constructors
// to load documents from their own resources, and these run before SetUp, so the match lands in
// the runtime that stays.
class BattleTutorialTasksTest : public gesture_testing::GestureTest {
protected:
    // After the derived fixtures chose their runtime.
    void SetUp() override {
        ServiceLocator::Clear();
        fake.on(&BattleCorePlayerGetStatusFlags, [this](int player, int* count) -> const unsigned char* {
            // Player 0 reads the first array and any other index the second. The engine's caller
            // gets a pointer into the vector, which holds until SetFlag grows that vector.
            std::vector<unsigned char>& own = flags[player == 0 ? 0 : 1];
            *count = static_cast<int>(own.size());
            return own.data();
        });
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        ServiceLocator::Register(manager.get());
        match = std::make_shared<BattlePlayerControllers>();
        for (int i = 0; i < 2; ++i) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            entry->set_PlayerIndex(i);
            entry->set_Unit(std::make_shared<OwnedUnitModel>());
            entry->SetProxy(std::make_shared<BattlePlayerProxy>(i));
            match->Entries.push_back(entry);
        }
        manager->set_PlayerControllers(match);
    }
    void TearDown() override {
        // The time scale is global and the auto-play test leaves it at 2, so it is put back before
        // the next test.
        platform::Time::setTimeScale(1.0f);
        GestureTest::TearDown();
    }
    // The locator was given a bare pointer to the manager, so it is emptied before the fixture's
    // objects go.
    ~BattleTutorialTasksTest() override { ServiceLocator::Clear(); }

    BattlePlayerEntry& Entry(int index) const { return *match->Entries[static_cast<std::size_t>(index)]; }
    // One battle frame: the entry's input is finished, the engine may start a motion, the task updates.
    void Step(platform::bt::ActionTask& task, std::uint32_t held, const char* started = nullptr) {
        input.SetInput(held, 0);
        Entry(0).UpdateFrame(input, 0);
        // Set after UpdateFrame and before the task's Update, so the task meets the message
        // together with this frame's input. Null leaves the entry's message as UpdateFrame left
        // it.
        if (started) Entry(0).set_LastMessage(HostTextEventArgs{started, 0, 0});
        task.Update();
    }
    void SetFlag(int player, int index, bool on) {
        std::vector<unsigned char>& own = flags[player];
        // Grows the array when the index lies beyond it, which also raises the flag count the fake
        // engine reports. Indices up to 20 keep it at 21.
        if (own.size() <= static_cast<std::size_t>(index)) own.resize(static_cast<std::size_t>(index) + 1, 0);
        own[static_cast<std::size_t>(index)] = on ? 1 : 0;
    }

    FakeBattleCore fake;
    // Twenty-one flags a player, the count that the warning about an index out of range names.
    std::vector<unsigned char> flags[2] = {std::vector<unsigned char>(21, 0),
                                           std::vector<unsigned char>(21, 0)};
    Ref<GameManager> manager;
    std::shared_ptr<BattlePlayerControllers> match;
    BattleTouchInput input;
};

TEST_F(BattleTutorialTasksTest, AutoPlayLastsItsDurationInRealSecondsAtAnyGameSpeed) {
    for (const float scale : {1.0f, 0.25f, 2.0f}) {
        SCOPED_TRACE(scale);
        // Scaled time would give other results: at 0.25 seven frames make just 0.875 s, and at 2
        // the 3 s would be over after three frames.
        platform::Time::setTimeScale(scale);
        BattleAutoPlayAction task;
        task.Execute();
        // Six frames of half a real second reach 3 s exactly; the task ends once time is left below 0.
        for (int step = 0; step < 6; ++step) {
            frame(0.5f);
            task.Update();
            ASSERT_TRUE(task.isRunning()) << step;
            EXPECT_TRUE(match->get_AutoPlay());
        }
        frame(0.5f);
        task.Update();
        EXPECT_EQ(task.status(), TaskStatus::Success);
        EXPECT_FALSE(match->get_AutoPlay());
        // The seventh frame takes the time left to -0.5, but the finished task leaves exactly -1
        // behind, a fixed mark instead of the remainder.
        EXPECT_EQ(task.TimeLeft, -1.0f);
    }
}

TEST_F(BattleTutorialTasksTest, TheCountTaskLimitsTheInputCountsAndGivesItBack) {
    BattleActionCountTask task;
    task.ActionKinds = {5, 0};
    task.AllowedKinds = {8};
    task.RequiredCount = 3;
    task.CpuActionSetA = 2;
    task.CpuActionSetB = 6;
    task.Execute();
    // One mask covers the two counted kinds and the allowed one. Its bit 0x10000 is the one that
    // the steps below hold down for kind 0.
    EXPECT_EQ(Entry(0).get_ActionMask(), 0x12004);
    EXPECT_EQ(Entry(0).get_ActionMaskMode(), 1);
    const auto cpu = fake.callsOf("PlayerChangeCpuAi");
    ASSERT_EQ(cpu.size(), 1u);
    // The action sets go to player 1, the opponent, in the order A, B.
    EXPECT_EQ(cpu[0].arg<int>(0), 1);
    EXPECT_EQ(cpu[0].arg<int>(1), 2);
    EXPECT_EQ(cpu[0].arg<int>(2), 6);

    // A swipe held over four frames counts once; the button bit held counts on every frame.
    Step(task, 0x10000, "Swipe back");
    for (int step = 0; step < 3; ++step) Step(task, 0x10000);
    // The counts stand in the order of ActionKinds: the swipe of kind 5 first, then the button of
    // kind 0.
    EXPECT_EQ(task.get_Counts(), (std::vector<int>{1, 4}));
    EXPECT_EQ(task.get_Remaining(), 1);
    EXPECT_TRUE(task.isRunning());
    // Another motion adds nothing. The next swipe makes the counts 2 and 4, together twice the
    // required 3, yet the task goes on: each kind has to reach 3 by itself, and surplus presses do
    // not stand in for swipes.
    Step(task, 0, "Guard");
    Step(task, 0, "Swipe back");
    EXPECT_TRUE(task.isRunning());
    Step(task, 0, "Swipe back");
    EXPECT_EQ(task.status(), TaskStatus::Success);
    // Completion lifts the limits by itself, without a call to Stop, so the player has free input
    // for the next step.
    EXPECT_EQ(Entry(0).get_ActionMask(), 0);
    EXPECT_EQ(Entry(0).get_ActionMaskMode(), 0);
}

TEST_F(BattleTutorialTasksTest, WithACounterTheTaskEndsAfterTheCompletionAndStopRestoresTheInput) {
    const Ref<GameObject> dialog = GameObject::Create("Counter");
    // Starts hidden, so the check after OnDialogOpened proves that the task shows the counter.
    dialog->SetActive(false);
    const Ref<ProgressCounterView> counter = dialog->AddComponent<ProgressCounterView>();
    counter->CounterText = GameObject::Create("Text")->AddComponent<platform::Text>();
    BattleActionCountTask task;
    task.ActionKinds = {0};
    task.CounterDialogName = "CounterDialog";
    task.Execute();
    task.OnDialogOpened(counter.get());  // as the view stack answers
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(counter->Target, 1);
    Step(task, 0x10000, "Button");
    EXPECT_TRUE(task.isRunning());  // the completion plays first
    // Bounded at 40 frames, 10 s in all, so a completion that does not end fails the status check
    // below and cannot hang the test.
    for (int i = 0; i < 40 && task.isRunning(); ++i) {
        frame(0.25f);
        task.Update();
    }
    EXPECT_EQ(task.status(), TaskStatus::Success);
    tick();
    // The reference turns false once its object is destroyed, which takes the frame before it.
    EXPECT_FALSE(counter);

    BattleActionCountTask stopped;
    stopped.ActionKinds = {7};
    stopped.Execute();
    // One kind can open several input bits at once: 0x1C20 has four of them set.
    EXPECT_EQ(Entry(0).get_ActionMask(), 0x1C20);
    // Stopping before anything was counted has to restore the input just as completion does, or
    // the player would be left with the limited controls.
    stopped.Stop();
    EXPECT_EQ(Entry(0).get_ActionMask(), 0);
    EXPECT_EQ(Entry(0).get_ActionMaskMode(), 0);
}

TEST_F(BattleTutorialTasksTest, ACounterArrivingAfterTheTaskStoppedIsClosed) {
    const Ref<GameObject> dialog = GameObject::Create("Counter");
    dialog->SetActive(false);
    const Ref<ProgressCounterView> counter = dialog->AddComponent<ProgressCounterView>();
    BattleActionCountTask task;
    task.ActionKinds = {10};  // ends at once, before the view stack answers
    task.CounterDialogName = "CounterDialog";
    task.Execute();
    ASSERT_EQ(task.status(), TaskStatus::Success);
    // The answer reaches a task that is already over. It has to close the dialog itself, since
    // nothing would do so later and the counter would stay on screen.
    task.OnDialogOpened(counter.get());
    tick();
    EXPECT_FALSE(dialog);
}

// A flag that stays set counts once, when it turns from clear to set. In the second case it rises
// on frames 1 and 4, which makes the required 2. In the third the rises on frames 2 and 4 are
// enough for the count, while the edge task waits on because the opponent's flag is clear.
TEST_F(BattleTutorialTasksTest, StatusFlagTasksCountRisingEdgesOnly) {
    struct Case {
        const char* name;
        std::vector<bool> flag;  // the player's flag on each frame
        bool opponentFlag;
        bool ends;  // the count task, which ignores the opponent
    };
    const Case cases[] = {
        {"a flag held counts once", {false, true, true, true, true}, true, false},
        {"two edges", {false, true, true, false, true}, true, true},
        {"edges while the opponent's flag is clear", {true, false, true, false, true}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusFlagCountTask count;
        count.ActionKinds = {0};
        count.RequiredCount = 2;
        StatusFlagEdgeTask edge;
        edge.RequireOpponentFlag = true;
        SetFlag(1, 20, c.opponentFlag);
        // Every case ends with its flag set, so the flags are cleared before Execute; otherwise
        // the next case would start from a set flag and its first rise could be missed.
        SetFlag(0, StatusFlagCountTask::kFlagIndex, false);
        SetFlag(0, 20, false);
        count.Execute();
        edge.Execute();
        Entry(0).set_LastMessage(HostTextEventArgs{"Idle", 0, 0});
        int edgeFrame = -1;
        for (std::size_t step = 0; step < c.flag.size(); ++step) {
            SetFlag(0, StatusFlagCountTask::kFlagIndex, c.flag[step]);
            SetFlag(0, 20, c.flag[step]);
            // Step has already played the frame for the entry, so the edge task just gets its
            // Update and sees the same flags.
            Step(count, 0);
            edge.Update();
            // Keeps the first frame on which the edge task has ended; -1 means it was still
            // waiting after the last one.
            if (edgeFrame < 0 && !edge.isRunning()) edgeFrame = static_cast<int>(step);
        }
        EXPECT_EQ(!count.isRunning(), c.ends);
        // The edge task ends on the first rising edge that the opponent's flag allows.
        EXPECT_EQ(edgeFrame >= 0, c.opponentFlag);
        count.Stop();
        edge.Stop();
    }
}

TEST_F(BattleTutorialTasksTest, AFlagOutsideTheEnginesFlagsReadsClearWithOneWarning) {
    platform::testing::LogCapture log;
    StatusFlagEdgeTask task;
    task.PlayerFlagIndex = 40;
    task.Execute();
    // Three updates give one warning, so a wrong index in a document does not flood the log. The
    // flag reads as clear, no edge comes, and the task runs until it is stopped.
    for (int step = 0; step < 3; ++step) task.Update();
    EXPECT_TRUE(task.isRunning());
    EXPECT_EQ(log.count(platform::LogType::Warning), 1u);
    EXPECT_TRUE(log.contains("status flag 40 is outside the engine's 21 flags"));
    task.Stop();
}

// The first pair has the bad kind among the counted ones, the second among the allowed ones beside
// a valid counted kind 0. Both lists are checked before the input is limited, so the mask stays 0,
// and the success status lets the tutorial go on.
TEST_F(BattleTutorialTasksTest, AKindOutsideTheTableEndsTheCountWithAnErrorAndLeavesTheInputFree) {
    for (const auto& [counted, allowed] :
         std::vector<std::pair<std::vector<int>, std::vector<int>>>{{{10}, {}}, {{0}, {-1}}}) {
        platform::testing::LogCapture log;
        BattleActionCountTask task;
        task.ActionKinds = counted;
        task.AllowedKinds = allowed;
        task.Execute();
        EXPECT_EQ(task.status(), TaskStatus::Success);
        EXPECT_EQ(log.count(platform::LogType::Error), 1u);
        EXPECT_EQ(Entry(0).get_ActionMask(), 0);
        EXPECT_EQ(Entry(0).get_ActionMaskMode(), 0);
    }
}

TEST_F(BattleTutorialTasksTest, WithoutAMatchEveryBattleTaskLogsAndEnds) {
    // The manager stays registered and has no match, which is a different case from having no
    // manager.
    manager->set_PlayerControllers(nullptr);
    platform::testing::LogCapture log;
    BattleAutoPlayAction autoPlay;
    BattleActionCountTask count;
    StatusFlagEdgeTask edge;
    // Each task reports one error and ends inside Execute, so a tree that runs outside a battle
    // does not stall on it.
    for (platform::bt::ActionTask* task : std::vector<platform::bt::ActionTask*>{&autoPlay, &count, &edge}) {
        task->Execute();
        EXPECT_EQ(task->status(), TaskStatus::Success);
    }
    EXPECT_EQ(log.count(platform::LogType::Error), 3u);
}

class CutsceneTest : public BattleTutorialTasksTest {
protected:
    // Writes two small prefabs and restarts the runtime with their folder as the resource root.
    // Intro carries a sequence in a child; Empty loads but has none, which gives the second way to
    // fail. The sequencer types are registered before a test loads Intro, because the document
    // names its component by type.
    CutsceneTest() {
        std::filesystem::create_directories(resources);
        std::ofstream(resources / "Intro.json")
            << R"({"kind": "prefab", "root": {"name": "Intro", "children": [
            {"name": "Timeline", "components": [{"type": "CutsceneSequence"}]}]}})";
        std::ofstream(resources / "Empty.json") << R"({"kind": "prefab", "root": {"name": "Empty"}})";
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = resources;
        restart(std::move(chosen));
        RegisterSequencerTypes(platform::TypeRegistry::instance());
        ScreenRaycastController::Activate();
    }
    // The controller is a shared instance, so relays left on it would still be there for the next
    // test.
    ~CutsceneTest() override { ScreenRaycastController::get_Instance().ClearRelays(); }

    // Initialised before the constructor's body runs, which needs the path to create the folder
    // and write the prefabs.
    const std::filesystem::path resources = dataDir.path() / "resources";
};

TEST_F(CutsceneTest, AMissingCutsceneOrSequenceEndsTheTaskWithAnError) {
    for (const char* path : {"Missing", "Empty"}) {
        SCOPED_TRACE(path);
        platform::testing::LogCapture log;
        PlayCutsceneAction task;
        task.CutscenePath = path;
        task.Execute();
        EXPECT_EQ(task.status(), TaskStatus::Success);
        EXPECT_EQ(log.count(platform::LogType::Error), 1u);
        // The error names the path, so a wrong entry in a tutorial document can be found from the
        // log.
        EXPECT_TRUE(log.contains(path));
    }
}

TEST_F(CutsceneTest, TheCutsceneEndsWhenItsSequenceFinishesOrOnATap) {
    PlayCutsceneAction finished;
    finished.CutscenePath = "Intro";
    finished.Execute();
    ASSERT_TRUE(finished.isRunning());
    const Ref<GameObject> shown = finished.get_CutsceneObject();
    ASSERT_TRUE(shown);
    // Raises the end of the sequence by hand instead of playing it. The search includes inactive
    // children, so it does not matter whether the timeline is switched on yet.
    shown->GetComponentInChildren<CutsceneSequence>(true)->OnFinished.emit(
        *shown->GetComponentInChildren<CutsceneSequence>(true));
    EXPECT_EQ(finished.status(), TaskStatus::Success);
    // The task is over at the signal itself, while the cutscene's object needs a frame to go.
    frame();
    EXPECT_FALSE(shown);

    PlayCutsceneAction skipped;
    skipped.CutscenePath = "Intro";
    skipped.Execute();
    ASSERT_TRUE(skipped.isRunning());
    // Press and release fall in different frames, so that the gesture code sees a tap begin and
    // end.
    down(0, 640, 360);
    frame();
    up(0);
    frame();
    frame();
    EXPECT_EQ(skipped.status(), TaskStatus::Success);
    // No listener is left after the skip; one that stayed would call into a task that has already
    // ended.
    EXPECT_EQ(ScreenRaycastController::get_Instance().OnTap.size(), 0u);
}

class GrantTicketTest : public BattleTutorialTasksTest {
protected:
    // Prepares rarities, dialogs and an empty user data store. The store of the shared ApiService
    // is moved aside rather than changed, so a test can add fighters and a catalog of its own.
    GrantTicketTest() {
        MasterDataStore::ResetInstance();
        match_fighters::AddRarities(5);
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        testing_ui::CreateDialogRoot();
        tick(2);
        saved = std::move(ApiService::Instance().UserData);
        ApiService::Instance().UserData = std::make_unique<UserDataStore>();
    }
    ~GrantTicketTest() override {
        // Puts the original store back, since the ApiService instance outlives the fixture. The
        // test's own store is destroyed by the assignment.
        ApiService::Instance().UserData = std::move(saved);
        MasterDataStore::ResetInstance();
    }
    // The fighter's id is kept as text in the ticket, so it can also be something that is not a
    // number.
    static std::shared_ptr<CatalogItemDef> Ticket(const std::string& id, const std::string& fighter) {
        auto ticket = std::make_shared<TicketItemDef>();
        ticket->ItemId = id;
        ticket->MetadataId = fighter;
        return ticket;
    }
    UserDataStore& Store() const { return *ApiService::Instance().get_UserData(); }

    std::unique_ptr<UserDataStore> saved;
};

// Ids 1 and 3 are owned and get their own tickets. Id 9 is not, so the rarest fighter counts: 2
// and 3 share rarity 4 and the first added wins, giving ticket.2. The ticket whose id text is
// "two" stands first in the catalog and must be passed over without ending the search.
TEST_F(GrantTicketTest, TheTicketIsOfTheOwnedFighterWithTheIdElseOfTheRarestAndTheDialogEndsTheTask) {
    Store().Units.Add(match_fighters::Member(1, 2, "Striker"));
    Store().Units.Add(match_fighters::Member(2, 4, "Striker"));
    Store().Units.Add(match_fighters::Member(3, 4, "Striker"));
    Store().Catalog = std::make_shared<ItemCatalog>(
        ItemCatalog::Definitions{Ticket("ticket.bad", "two"), Ticket("ticket.1", "1"),
                                 Ticket("ticket.2", "2"), Ticket("ticket.3", "3")});
    struct Case {
        int fighterId;
        const char* ticket;
    };
    for (const Case c : {Case{1, "ticket.1"}, Case{3, "ticket.3"}, Case{9, "ticket.2"}}) {
        SCOPED_TRACE(c.fighterId);
        GrantFighterTicketAction task;
        task.FighterId = c.fighterId;
        task.Execute();
        tick(2);
        auto* screen = platform::Object::FindObjectOfType<MenuSceneBehaviour>().get();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->get_Summary());
        EXPECT_EQ(screen->get_Summary()->get_Source(), GrantFighterTicketAction::kSummarySource);
        EXPECT_THAT(screen->get_Summary()->ItemIds, ::testing::ElementsAre(c.ticket));
        // The ticket is already in the summary, but the task waits for the dialog so that the next
        // step does not start under it.
        EXPECT_TRUE(task.isRunning());
        screen->OnClosed();
        EXPECT_EQ(task.status(), TaskStatus::Success);
        // Destroyed at once, because the next case searches by type and could otherwise find this
        // screen again.
        platform::Object::DestroyImmediate(&screen->gameObject());
    }
}

// The game's summary screen has no reveal to end it: its close button does, with a tap.
TEST_F(GrantTicketTest, TheShippedSummaryClosesThroughItsButtonAndEndsTheTask) {
    Store().Units.Add(match_fighters::Member(1, 2, "Striker"));
    Store().Catalog = std::make_shared<ItemCatalog>(ItemCatalog::Definitions{Ticket("ticket.1", "1")});
    GrantFighterTicketAction task;
    task.FighterId = 1;
    task.Execute();
    tick(2);
    ASSERT_TRUE(task.isRunning());
    // The driver's tap goes through the event system, so one has to exist before the button is
    // pressed.
    GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
    platform::UiDriver driver{[this] { tick(); }};
    EXPECT_EQ(driver.Tap("RewardSummaryView/CloseButton").ToString(), "done");
    EXPECT_EQ(task.status(), TaskStatus::Success);
    // The task's success is not enough: the view stack also has to have let go of the summary.
    EXPECT_FALSE(ViewStackManager::Instance()->IsShown(MenuSceneBehaviour::kViewName));
}

TEST_F(GrantTicketTest, WithoutFightersOrTicketTheTaskLogsAndEnds) {
    platform::testing::LogCapture log;
    GrantFighterTicketAction none;
    none.Execute();
    EXPECT_EQ(none.status(), TaskStatus::Success);
    // Now there is a fighter but no ticket for it. The task has no FighterId set, falls back to
    // the one owned fighter, 1, and finds just a ticket for 2.
    Store().Units.Add(match_fighters::Member(1, 2, "Striker"));
    Store().Catalog = std::make_shared<ItemCatalog>(ItemCatalog::Definitions{Ticket("ticket.2", "2")});
    GrantFighterTicketAction noTicket;
    noTicket.Execute();
    EXPECT_EQ(noTicket.status(), TaskStatus::Success);
    EXPECT_EQ(log.count(platform::LogType::Error), 2u);
    EXPECT_TRUE(log.contains("the catalog has no ticket of fighter 1"));
}

// The game's own tutorial documents: the counter dialog that shows a count step, and the first-victory
// cutscene the first-battle tree names, which plays its sequence behind the overlay dialog to the end.
class GameTutorialDocumentsTest : public BattleTutorialTasksTest {
protected:
    // The types are registered before the tree is loaded, because the documents name their tasks
    // and components by type. The dialog root gives the counter and the overlay a place to open.
    GameTutorialDocumentsTest() {
        restart(testing_ui::WithSampleResources(options()));
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        RegisterSequencerTypes(registry);
        RegisterCollectionStoryTypes(registry);
        RegisterTutorialTaskTypes(registry);
        testing_ui::CreateDialogRoot();
        ScreenRaycastController::Activate();
        tick(2);
        tree = platform::bt::BehaviourDocumentLoader::LoadTreeResource(TutorialTaskNames::kFirstBattleTree);
    }
    ~GameTutorialDocumentsTest() override { ScreenRaycastController::get_Instance().ClearRelays(); }

    // Returns the first action of that type. A tree without one throws, which fails the test with
    // a message instead of handing out a reference to nothing. The task belongs to the tree, which
    // the fixture keeps.
    template <class T>
    T& TaskOfTree() const {
        for (const auto& action : tree->actions())
            if (auto* task = dynamic_cast<T*>(action.get())) return *task;
        throw std::logic_error("the tree has no such task");
    }

    std::shared_ptr<platform::bt::BehaviourTree> tree;
};

TEST_F(GameTutorialDocumentsTest, TheCounterDialogShowsTheCountStepsProgress) {
    BattleActionCountTask task;
    task.ActionKinds = {0};
    task.CounterDialogName = "TutorialCounterDialog";
    task.RequiredCount = 3;
    task.Execute();
    // The dialog opens through the view stack, which needs frames to load and answer; the counter
    // is asked for after them.
    tick(2);
    const Ref<ProgressCounterView> counter = task.get_Counter();
    ASSERT_TRUE(counter) << "the dialog " << task.CounterDialogName << " did not open as a counter";
    EXPECT_TRUE(counter->gameObject().activeInHierarchy());
    ASSERT_TRUE(counter->CounterText);
    EXPECT_EQ(counter->CounterText->text(), "0/3");
    Step(task, 0x10000, "Button");  // kind 0, held
    // One frame with the button held counts once and the text follows in that same step, without
    // waiting for another frame.
    EXPECT_EQ(counter->CounterText->text(), "1/3");
    // Stopping at 1 of 3 has to take the dialog along, as no completion will close it.
    task.Stop();
    tick();
    EXPECT_FALSE(counter);
}

TEST_F(GameTutorialDocumentsTest, TheFirstVictoryCutscenePlaysToItsEndBehindTheOverlay) {
    // Taken from the loaded tree, so the cutscene path and the overlay are those of the document
    // and not values set here.
    PlayCutsceneAction& task = TaskOfTree<PlayCutsceneAction>();
    platform::testing::LogCapture log;
    task.Execute();
    ASSERT_TRUE(task.isRunning()) << "the cutscene " << task.CutscenePath << " did not start";
    const Ref<GameObject> shown = task.get_CutsceneObject();
    ASSERT_TRUE(shown);
    // Looked up before the sequence has run, so the reference is at hand for the frames in which
    // the banner appears.
    const Ref<platform::Transform> banner = shown->transform().Find("Banner");
    ASSERT_TRUE(banner);
    tick(2);
    const Ref<GameObject> overlay = task.get_OverlayDialog();
    ASSERT_TRUE(overlay) << "no overlay";
    EXPECT_TRUE(overlay->activeInHierarchy());
    // The banner shows from the sequence's half second to just before its end, 3 s in.
    bool bannerShown = false;
    // Twenty frames of 0.25 s allow 5 s for a sequence of 3 s. The banner is hidden again before
    // the end, so it is looked at after each frame and the result is kept once true.
    for (int i = 0; i < 20 && task.isRunning(); ++i) {
        frame(0.25f);
        bannerShown = bannerShown || banner->gameObject().activeSelf();
    }
    EXPECT_TRUE(bannerShown);
    EXPECT_EQ(task.status(), TaskStatus::Success);
    EXPECT_TRUE(log.contains("the cutscene 'Cutscenes/FirstVictory' finished"));
    EXPECT_EQ(log.count(platform::LogType::Error), 0u);
    tick();
    // Cutscene and overlay both have to be gone after the end; a leftover overlay would lie over
    // the screens that follow.
    EXPECT_FALSE(shown);
    EXPECT_FALSE(overlay);
}

}  // namespace
