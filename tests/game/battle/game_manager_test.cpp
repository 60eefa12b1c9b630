/*
 * Drives GameManager from the start of a battle to its handed-in result and records what leaves
 * it. A test puts a match on the manager with Match, then either gives it a scene with
 * LoadedScene, so that StartBattle goes through at once, or steps Frame until the registered scene
 * has loaded. State changes and results come back over the message hub, table texts through the
 * sink and fighter records through the uploader. Hub, sink, service locator and master data are
 * process-wide, so the fixture undoes its changes to them when it is destroyed.
 */
#include "game/battle/game_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "tests/game/backend/analytics_test_services.h"
#include "game/battle/cpu_ai_data_service.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/data/card_deck.h"
#include "game/data/master_data_store.h"
#include "game/data/fighter_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/services/fighter_preview_service.h"
#include "game/services/match_host.h"
#include "game/services/mode_behaviour_switch.h"
#include "game/services/scene_transition_service.h"
#include "game/ui/battle_view_refresh_target.h"
#include "game/ui/view_controller_registry.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "game/ui/versus_view.h"
#include "platform/core/behaviour.h"
#include "platform/render/camera.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using Controllers = std::shared_ptr<BattlePlayerControllers>;
using Result = std::shared_ptr<BattleResult>;

// The three texts of one sink call, in the order of the sink's arguments.
struct Tables {
    std::string management, ai, action;
};

// The callbacks registered here capture the fixture itself, so each must be gone from its
// process-wide owner before the members it writes to are destroyed.
class GameManagerTest : public platform::testing::RuntimeTest {
protected:
    GameManagerTest() {
        // The store is a singleton: rows or parameters set by an earlier test, such as a result
        // delay, would otherwise still apply.
        MasterDataStore::ResetInstance();
        // The sink receives string views, so the texts are copied into strings that can be read
        // after the call has returned.
        CpuAiDataService::SetTableSink([this](std::string_view m, std::string_view a, std::string_view c) {
            sent.push_back({std::string(m), std::string(a), std::string(c)});
        });
        // What a load of "Battle" builds. StartBattle without a scene ends up here, and the
        // manager then finds the new controller.
        platform::SceneManager::RegisterScene("Battle", [] {
            platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        });
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The battle scene comes through the scene transition service.
        ServiceLocator::Register<SceneTransitionService>(
            manager->gameObject().AddComponent<SceneTransitionService>());
        // Keeps the last uploaded record beside the count, so a test can tell which fighter's
        // record went out and not just that one did.
        manager->set_RecordUploader([this](const std::shared_ptr<FighterAutoController>& record,
                                           const std::shared_ptr<OwnedUnitModel>&) {
            ++uploads;
            uploaded = record;
        });
        // onState and onResult already hold their lambdas here, since default member initialisers
        // run before the constructor body.
        MessageHub::AddListener<int32_t>(GameManager::kStateChangedEvent, onState);
        MessageHub::AddListener<Controllers, Result>(GameManager::kBattleResultEvent, onResult);
    }
    ~GameManagerTest() override {
        // Removal passes the same callback members that were added, so they have to be still alive
        // and unchanged at this point.
        MessageHub::RemoveListener<int32_t>(GameManager::kStateChangedEvent, onState);
        MessageHub::RemoveListener<Controllers, Result>(GameManager::kBattleResultEvent, onResult);
        CpuAiDataService::SetTableSink(nullptr);
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
    }

    // Builds a match of the given mode with a single entry and makes it the manager's current one,
    // replacing any earlier match. There is no opponent; a test that needs one adds a second entry
    // itself.
    Controllers Match(int32_t mode) {
        auto match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchMode(mode);
        auto entry = std::make_shared<BattlePlayerEntry>();
        entry->set_Unit(std::make_shared<OwnedUnitModel>());
        // The record the uploader is handed after a fight; the submit cases compare against this
        // very object.
        entry->get_Unit()->get_AutoController().set_Value(std::make_shared<FighterAutoController>());
        match->Entries.push_back(entry);
        manager->set_PlayerControllers(match);
        return match;
    }
    // A battle scene already loaded.
    platform::Ref<BattleSceneController> LoadedScene() {
        // Handing the controller over directly skips the load, so StartBattle runs its callback
        // before it returns.
        const auto scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        manager->set_BattleScene(scene);
        return scene;
    }
    // One step of a sixtieth of a second. Loads and delays advance only through these calls, so a
    // test decides exactly how much time passes.
    void Frame() { runtime->tick(1.0f / 60.0f); }

    platform::Ref<GameManager> manager;
    std::vector<Tables> sent;
    // State numbers in the order they were announced, which lets a test compare whole sequences
    // and not just the final state.
    std::vector<int32_t> states;
    int results = 0;
    int uploads = 0;
    std::shared_ptr<FighterAutoController> uploaded;
    // Both callbacks are members and not temporaries because the destructor needs them again to
    // unregister.
    MessageCallback<int32_t> onState = [this](const int32_t& state) { states.push_back(state); };
    MessageCallback<Controllers, Result> onResult = [this](const Controllers&, const Result&) { ++results; };
};

// The first start announces 1. The second finds that battle running, so it announces 2 and 0 for
// its end and then 1 again, which gives 1, 2, 0, 1.
TEST_F(GameManagerTest, StartingDuringABattleEndsItFirst) {
    Match(0);
    LoadedScene();
    int called = 0;
    manager->StartBattle(false, false, [&] { ++called; });
    EXPECT_EQ(called, 1);
    manager->StartBattle(false, false, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 0, 1}));
    // Each start ends the scene's battle first, running or not.
    EXPECT_EQ(manager->get_BattleScene()->get_BattlesEnded(), 2);
    // With a scene already set nothing has to be loaded, and the tables are not sent on this path.
    EXPECT_TRUE(sent.empty());
}

// The tables leave inside StartBattle itself, while the state stays Idle and the callback is held
// until a later frame has brought the scene in.
TEST_F(GameManagerTest, WithoutTheBattleSceneTheTablesGoFirstAndTheCallbackWaitsForTheLoad) {
    Match(0);
    int called = 0;
    manager->StartBattle(false, false, [&] { ++called; });
    EXPECT_EQ(called, 0);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(manager->get_State(), GameManager::Idle);
    // The loop ends as soon as the callback has run; the limit of three frames turns a load that
    // never finishes into a failure instead of a hang.
    for (int i = 0; i < 3 && called == 0; ++i) Frame();
    EXPECT_EQ(called, 1);
    // A fatal check, because the lines after it dereference the scene.
    ASSERT_TRUE(manager->get_BattleScene());
    EXPECT_TRUE(manager->get_BattleScene()->get_BattleRunning());
    // The start also hooks the manager to the scene's end of battle; without that hook the scene
    // could not report back.
    EXPECT_TRUE(manager->get_BattleScene()->get_OnBattleFinished());
    EXPECT_EQ(states, (std::vector<int32_t>{1}));
}

// No Match call here: Boot makes its own match, and the scene then loads over the following frames
// as in an ordinary start.
TEST_F(GameManagerTest, BootStartsAnInitialisingMatch) {
    manager->Boot();
    ASSERT_TRUE(manager->get_PlayerControllers());
    EXPECT_EQ(manager->get_PlayerControllers()->get_MatchMode(), BattlePlayerControllers::kInitialiseMode);
    for (int i = 0; i < 3 && manager->get_State() != GameManager::InBattle; ++i) Frame();
    EXPECT_EQ(manager->get_State(), GameManager::InBattle);
}

// The scene calls in once its fighters have loaded, before the fight has a result: nothing goes to the
// server (which would answer with the error box) and nobody hears of a result.
TEST_F(GameManagerTest, ACallWithoutAResultHandsNothingIn) {
    int submitted = 0;
    manager->set_ResultEndpoint(
        [&](const Result&, GameManager::Callback, GameManager::ErrorCallback) { ++submitted; });
    Match(0);
    // No pending result was set before this call, so neither the endpoint nor the hub listeners
    // may see anything.
    manager->SubmitBattleResult();
    EXPECT_EQ(submitted, 0);
    EXPECT_EQ(results, 0);
}

// The initialisation run ends without fighters: its end is told on the hub, never sent to the server
// (which would refuse a match without a player and an opponent and open the error box), also when the
// match that follows it is already set when it ends.
TEST_F(GameManagerTest, TheInitialisingMatchHandsNoResultToTheServer) {
    std::vector<Controllers> submitted;
    // This endpoint notes the match but never answers, so for the ordinary match below only the
    // hand-over is checked, not a further message on the hub.
    manager->set_ResultEndpoint([&](const Result& result, GameManager::Callback, GameManager::ErrorCallback) {
        submitted.push_back(result->get_Match());
    });
    manager->Boot();
    for (int i = 0; i < 3 && manager->get_State() != GameManager::InBattle; ++i) Frame();
    // Holds the match beyond its time on the manager: the second pass replaces it there with an
    // ordinary one.
    const Controllers initialising = manager->get_PlayerControllers();
    // In the first pass the manager still holds the initialising match, in the second it holds an
    // ordinary one. Both results carry the initialising match, so it is the result's own match
    // that decides, not the manager's current one.
    for (const bool followed : {false, true}) {
        if (followed) Match(0);
        manager->set_PendingResult(std::make_shared<BattleResult>(initialising, BattleResult::Settings{}));
        manager->SubmitBattleResult();
    }
    EXPECT_TRUE(submitted.empty());
    // One hub message for each of the two passes.
    EXPECT_EQ(results, 2);
    // The ordinary match's own result goes to the server.
    manager->set_PendingResult(
        std::make_shared<BattleResult>(manager->get_PlayerControllers(), BattleResult::Settings{}));
    manager->SubmitBattleResult();
    // Must hold before element 0 is read. Match left SubmitResult as it was, so going to the
    // endpoint is what happens unless a match says otherwise.
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0], manager->get_PlayerControllers());
}

// With nothing to end, the callback still runs, before EndBattle returns, and no state change is
// announced.
TEST_F(GameManagerTest, EndingWhileIdleWithoutASceneOnlyRunsTheCallback) {
    Match(0);
    int called = 0;
    manager->EndBattle(true, false, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(states.empty());
}

// Ends a preview match only when told to: the preview service stays busy, so a request waits.
class WaitingMatchHost : public Service, public IMatchHost {
public:
    WaitingMatchHost() {
        preview = std::make_shared<BattlePlayerControllers>();
        // Viewer mode marks this as a preview match, one the preview service has to end before it
        // can go on.
        preview->set_MatchMode(BattlePlayerControllers::kViewerMode);
    }
    const Controllers& get_PlayerControllers() const override { return preview; }
    // Ignored, so the host keeps reporting the preview match whatever the service sets.
    void set_PlayerControllers(Controllers) override {}
    void StartBattle(bool, bool, Callback) override {}
    // Stores the callback without running it. As long as it is not run, the service goes on
    // waiting for the end of the match.
    void EndBattle(bool, bool, Callback callback) override { ending = std::move(callback); }
    Controllers preview;
    Callback ending;
};

// An ordinary match keeps its fighter and deck for the report of its end and drops the fighter
// preview's waiting request; other modes leave both alone.
TEST_F(GameManagerTest, AnOrdinaryMatchIsReportedAndDropsTheWaitingPreview) {
    // Declared before anything that uses it: the locator gets the bare pointer and the tracker
    // stays owned by this local.
    const auto tracker = std::make_unique<AnalyticsTracker>();
    ServiceLocator::Register(tracker.get());
    const AnalyticsTestServices analytics;
    const auto preview = platform::GameObject::Create("Preview")->AddComponent<FighterPreviewService>();
    ServiceLocator::Register<FighterPreviewService>(preview);
    const auto host = ServiceLocator::Register(std::make_shared<WaitingMatchHost>());
    const auto unit = std::make_shared<OwnedUnitModel>();
    const auto ignore = [](const std::shared_ptr<BattleEntryRecord>&) {};
    // The first request takes the host and makes the service busy; the requests in the loop then
    // have to queue as pending.
    preview->ShowFighter(unit, nullptr, 5.0f, 90.0f, {}, 0, ignore);
    ASSERT_TRUE(preview->get_Busy());
    LoadedScene();
    // Mode 3 goes first and leaves the request pending, mode 0 then drops it. The order also means
    // that the ordinary match is the one still on the manager after the loop.
    for (const int32_t mode : {3, 0}) {
        SCOPED_TRACE(mode);
        preview->ShowFighter(unit, nullptr, 5.0f, 90.0f, {}, 0, ignore);
        ASSERT_TRUE(preview->get_HasPending());
        const Controllers match = Match(mode);
        match->set_MatchType(2);
        // The deck is set before the start, since the start is where the manager keeps fighter and
        // deck; "guid" must come back as DeckGuid in the report.
        match->Entries.front()->set_Deck(std::make_shared<CardDeck>(7, "deck", true, "guid"));
        manager->StartBattle(false, false, nullptr);
        EXPECT_EQ(preview->get_HasPending(), mode != 0);
    }
    const Controllers match = manager->get_PlayerControllers();
    match->set_SubmitResult(true);
    FighterRow row;
    row.id = 5;
    match->Entries.front()->get_Unit()->Definition = std::make_shared<FighterDefinition>(row);
    // Match makes only one entry, so the opponent is added by hand before the result is handed in.
    auto opponent = std::make_shared<BattlePlayerEntry>();
    opponent->set_Unit(std::make_shared<OwnedUnitModel>());
    match->Entries.push_back(opponent);
    // Answers with success at once, so the report is already queued when SubmitBattleResult
    // returns.
    manager->set_ResultEndpoint(
        [](const Result&, GameManager::Callback ok, GameManager::ErrorCallback) { ok(); });
    auto result = std::make_shared<BattleResult>(match, BattleResult::Settings{});
    // The player's entry keeps its default index, and a winner of 1 makes the report read "Lose".
    result->set_Winner(1);
    manager->set_PendingResult(result);
    manager->SubmitBattleResult();
    ASSERT_EQ(tracker->Queue.size(), 1u);
    EXPECT_EQ(tracker->Queue[0]->EventName, AnalyticsReports::kBattleResultEvent);
    // The payload is JSON text. Reading a field with an empty default makes an absent one fail the
    // comparison instead of throwing.
    const auto fields = nlohmann::json::parse(tracker->Queue[0]->Payload);
    EXPECT_EQ(fields.value("DeckGuid", ""), "guid");
    EXPECT_EQ(fields.value("Result", ""), "Lose");
    // Cleared here and not left to the fixture, whose destructor runs only after the tracker and
    // the other locals are gone.
    ServiceLocator::Clear();
}

TEST_F(GameManagerTest, AWaitingSceneRefreshesTheBattleView) {
    platform::GameObject::Create("Registry")->AddComponent<ViewControllerRegistry>();
    const auto target = platform::GameObject::Create("BattleView")->AddComponent<BattleViewRefreshTarget>();
    int steps = 0;
    target->OnRefreshStep = [&] { ++steps; };
    const auto scene = LoadedScene();
    // Two refreshes, one with the scene in state 0 and one in state 2, give a single step
    // together: the scene's state decides whether the view is refreshed at all.
    for (const int32_t state : {0, 2}) {
        scene->set_State(state);
        GameManager::RefreshBattleViews();
    }
    EXPECT_EQ(steps, 1);
}

// Only a mode-1 match keeps the menu behaviours on; the battle ones are on in every mode.
TEST_F(GameManagerTest, TheMenuGroupStaysOnlyForModeOne) {
    const platform::Ref<ModeBehaviourSwitch> modes = ModeBehaviourSwitch::get_Instance();
    // Cameras serve as plain behaviours here; only their enabled flag is looked at.
    const auto menu = platform::GameObject::Create("Menu")->AddComponent<platform::Camera>();
    const auto battle = platform::GameObject::Create("Battle")->AddComponent<platform::Camera>();
    // The first argument is a behaviour group, not a match mode: group 0 is the menu's and group 3
    // the battle's, while the loop below runs through modes 0 to 3.
    modes->Register(0, menu);
    modes->Register(3, battle);
    LoadedScene();
    for (const int32_t mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        Match(mode);
        manager->StartBattle(false, false, nullptr);
        EXPECT_EQ(menu->enabled(), mode == 1);
        EXPECT_TRUE(battle->enabled());
        // Ending puts the menu back on and the battle group off, so every pass starts from the
        // same flags.
        manager->EndBattle(false, false, nullptr);
        EXPECT_TRUE(menu->enabled());
        EXPECT_FALSE(battle->enabled());
    }
}

// The shop panel stands for any panel the manager has no constant for: it is hidden like the menu.
TEST_F(GameManagerTest, ModeTwoHidesEveryPanelButTheBattlePanel) {
    const auto views = platform::GameObject::Create("Views")->AddComponent<ViewStackManager>();
    std::vector<platform::Ref<platform::GameObject>> panels;
    for (const char* name : {GameManager::kMenuPanel, GameManager::kBattlePanel, "ShopPanel"}) {
        panels.push_back(platform::GameObject::Create(name));
        // Makes the panel known to the view stack, through which the manager reaches it.
        views->AddLoadedPanel(*panels.back());
    }
    Match(2);
    LoadedScene();
    manager->StartBattle(false, false, nullptr);
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_TRUE(panels[1]->activeSelf());
    EXPECT_FALSE(panels[2]->activeSelf());
}

// A versus cover that counts its closes.
class CountingCover : public platform::Behaviour, public IVersusView {
public:
    void ShowFighters(std::shared_ptr<OwnedUnitModel>, std::shared_ptr<OwnedUnitModel>) override {}
    // Counting, rather than keeping a flag, would also show a cover closed twice.
    void Close() override { ++closes; }
    int closes = 0;
};

TEST_F(GameManagerTest, TheBattlesBeginClosesTheShownVersusCoverOnly) {
    const auto views = platform::GameObject::Create("Views")->AddComponent<ViewStackManager>();
    const platform::Ref<platform::GameObject> panel = platform::GameObject::Create(IVersusView::kViewName);
    // The cover sits on a panel named kViewName, the name under which it is looked up.
    const platform::Ref<CountingCover> cover = panel->AddComponent<CountingCover>();
    views->AddLoadedPanel(*panel);
    Match(0);
    LoadedScene();
    views->HidePanel(panel.get());
    manager->StartBattle(false, false, nullptr);
    EXPECT_EQ(cover->closes, 0);  // not shown: nothing to close

    // Ends the first battle, so the second start begins from idle and the panel's visibility is
    // what differs between the two.
    manager->EndBattle(false, false, nullptr);
    views->ShowObject(panel.get(), false);
    manager->StartBattle(false, false, nullptr);
    EXPECT_EQ(cover->closes, 1);
}

// One way of handing in a result and what must follow from it.
struct SubmitCase {
    const char* name;
    // Goes into the match's SubmitResult: true sends the result through the endpoint, false
    // straight to the listeners.
    bool server;
    bool withoutBattle;
    int32_t mode;
    int uploads;
    // Whether handing in announces state 0. No battle is started in these cases, so any state seen
    // comes from the submission.
    bool endsIdle;
};

// The base fixture is not a parameterised one, so the parameter interface is mixed in here.
class GameManagerSubmitTest : public GameManagerTest, public ::testing::WithParamInterface<SubmitCase> {};

// Every submitted result reaches the result listeners, through the server or at once.
TEST_P(GameManagerSubmitTest, SubmittedResultsReachTheListenersAndUploadOnlyAfterAFight) {
    const SubmitCase& c = GetParam();
    const Controllers match = Match(c.mode);
    match->set_SubmitResult(c.server);
    int served = 0;
    // Answers at once; the listeners hear of a served result only through this ok call.
    manager->set_ResultEndpoint([&](const Result&, GameManager::Callback ok, GameManager::ErrorCallback) {
        ++served;
        ok();
    });
    auto result = std::make_shared<BattleResult>(match, BattleResult::Settings{});
    result->set_WithoutBattle(c.withoutBattle);
    manager->set_PendingResult(result);
    manager->SubmitBattleResult();
    EXPECT_EQ(served, c.server ? 1 : 0);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(uploads, c.uploads);
    // The record must be the entry's own controller object, not an equal one.
    if (c.uploads > 0) {
        EXPECT_EQ(uploaded, match->Entries.front()->get_Unit()->GetAutoController());
    }
    EXPECT_EQ(states, c.endsIdle ? std::vector<int32_t>{0} : std::vector<int32_t>{});
}

// A result without a fight uploads nothing and ends idle, with or without the server. Mode 2
// uploads and still ends idle. The names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GameManagerSubmitTest,
                         ::testing::Values(SubmitCase{"offline", false, false, 0, 1, false},
                                           SubmitCase{"server", true, false, 0, 1, false},
                                           SubmitCase{"noFight", false, true, 0, 0, true},
                                           SubmitCase{"serverNoFight", true, true, 0, 0, true},
                                           SubmitCase{"modeTwo", false, false, 2, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, TheResultIsSubmittedAfterTheConfiguredDelay) {
    MasterDataStore::Instance().GameParameters.Set(
        GameManager::kResultDelayParameter,
        std::make_shared<MasterParam<float>>(GameManager::kResultDelayParameter, std::vector<float>{0.5f}));
    const Controllers match = Match(0);
    // No endpoint is set in this test, so the result has to take the direct way to the listeners.
    match->set_SubmitResult(false);
    manager->StartTimeLimit(std::make_shared<BattleResult>(match, BattleResult::Settings{}));
    Frame();
    EXPECT_EQ(results, 0);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(results, 1);
}

// The only entry has index 1. The message for player 0 finds no entry and must not overwrite
// "guard".
TEST_F(GameManagerTest, PerPlayerMessagesLandOnThatPlayersEntry) {
    const Controllers match = Match(0);
    match->Entries.front()->set_PlayerIndex(1);
    manager->OnPlayerMessage({"guard", 1, 1});
    manager->OnPlayerMessage({"other", 0, 0});
    EXPECT_EQ(match->Entries.front()->get_LastMessage().Text, "guard");
}

// A plain test without the fixture, so it resets the store itself, before and after.
TEST(CpuAiDataServiceTest, TheThreeTablesGoAsManagementAiAndActionRecords) {
    MasterDataStore::ResetInstance();
    MasterDataStore& store = MasterDataStore::Instance();
    CpuAiActionRow longRow;
    longRow.id = 4;
    longRow.managementGroupId = 2;
    longRow.hpPercent = 50;
    // The numbered row fields become arrays: weight 5 is the last of six slots, percent 9 the last
    // of ten. A value in the last slot shows both the length and the counting from 0.
    longRow.categoryWeight5 = 9;
    longRow.reactionPercent9 = 7;
    store.CpuAiActions.Set(4, std::make_shared<CpuAiActionDefinition>(longRow));
    CpuAiRow ai;
    ai.id = 1;
    ai.keys = 3;
    // A negative value has to reach the text as it is.
    ai.skillKind = -1;
    store.CpuAiEntries.Set(1, std::make_shared<CpuAiDefinition>(ai));
    CpuAiManagementRow shortRow;
    shortRow.id = 8;
    shortRow.characterId = 5;
    shortRow.weight = 11;
    store.CpuAiManagement.Set(8, std::make_shared<CpuAiManagementDefinition>(shortRow));

    std::vector<std::string> texts;
    CpuAiDataService::SetTableSink([&](std::string_view m, std::string_view a, std::string_view c) {
        texts = {std::string(m), std::string(a), std::string(c)};
    });
    CpuAiDataService::SendTablesToEngine();
    // The sink writes into a local by reference, so it is taken out before that local goes.
    CpuAiDataService::SetTableSink(nullptr);
    ASSERT_EQ(texts.size(), 3u);
    // The first text carries the CpuAiActions row and the third the CpuAiManagement row. The
    // comparison is on exact text: field order matters, and fields left unset are written as 0.
    EXPECT_EQ(
        texts[0],
        R"([{"id":4,"managementGroupId":2,"hpPercent":50,"categoryWeight":[0,0,0,0,0,9],"actionSetId":0,)"
        R"("reactionPercent":[0,0,0,0,0,0,0,0,0,7]}])");
    EXPECT_EQ(texts[1], R"([{"id":1,"keys":3,"skillKind":-1}])");
    EXPECT_EQ(texts[2], R"([{"id":8,"actionSetId":0,"category":0,"characterId":5,"actionId":0,)"
                        R"("guardCancel":0,"commandId":0,"frames":0,"weight":11}])");
    MasterDataStore::ResetInstance();
}

}  // namespace
