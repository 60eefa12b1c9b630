// The results screen's controller: its two handshakes with the view, the rewards it shows, the
// leaderboard request after a match of kind 1 and the service screen's page.
#include "game/screens/results/results_screen_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/reward_summary.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/transport/web_request_client.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_result.h"
#include "game/debug/views/results_screen_view.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/home/home_types.h"
#include "game/ui/service_screen.h"
#include "game/ui/ui_types.h"
#include "platform/core/type_registry.h"
#include "game/ui/system_dialog.h"
#include "game/ui/tab_selector.h"
#include "game/ui/view_stack_manager.h"
#include "platform/backend/title_contract.h"
#include "platform/core/game_object.h"
#include "platform/net/local_http_router.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
namespace board = platform::backend::title_contract::leaderboard;

// Makes a fresh game object for every call and hands back just the component added to it, so two
// widgets built this way do not share an object, as with the gauge and its fill image.
template <class T>
Ref<T> Widget(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

// Builds a summary with nothing but its source set. The tests pass 1 for the fight's own rewards
// and other numbers for grants the reward list has to ignore; item ids are added by the test that
// needs them.
std::shared_ptr<RewardSummary> Summary(int source) {
    auto summary = std::make_shared<RewardSummary>();
    summary->set_Source(source);
    return summary;
}

// Puts a controller and its view on one panel object, with real message hub, service locator and
// dialog recorder behind them. Those three are reached through static calls, so what one test
// leaves in them would be seen by the next; the constructor empties them before building anything
// and TearDown empties them again.
class ResultsControllerTest : public platform::testing::RuntimeTest {
protected:
    ResultsControllerTest() {
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterHomeTypes(platform::TypeRegistry::instance());
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        SystemDialog::Reset();
        // Dialogs land in boxes in the order they are raised. The lambda captures this fixture, so
        // it is valid for as long as the fixture lives, and TearDown resets the dialog before that
        // ends.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box); });
        mainData = Widget<MainDataService>("MainData");
        // The current level runs from 1000 to 2000, a span of 1000, and the previous one from 500
        // to 1000, a span of 500. The two spans differ on purpose of the checks: the gauge's
        // maximum tells which level it was drawn for.
        mainData->LevelStartExperience = 1000;
        mainData->LevelEndExperience = 2000;
        mainData->PreviousLevelStartExperience = 500;
        ServiceLocator::Register(mainData.get());
        panel = GameObject::Create("ResultsScreen");
        view = panel->AddComponent<ResultsScreenView>();
        view->ProgressGauge = Widget<GaugeBar>("Gauge");
        view->ProgressGauge->Fill = Widget<platform::Image>("Fill");
        view->LeaderboardArea = GameObject::Create("Leaderboard");
        view->LeaderboardText = Widget<platform::Text>("LeaderboardText");
        view->ContentObject = GameObject::Create("Content");
        const Ref<GameObject> list = GameObject::Create("Rewards");
        // The list object is switched off before the view is added, so ItemTemplate is already
        // assigned by the time the object can become active.
        list->SetActive(false);
        view->RewardList = list->AddComponent<IconAmountListView>();
        view->RewardList->ItemTemplate = Widget<RewardItemView>("Item");
        // The controller comes last, on the same object as the view and after the view's fields
        // are filled. The tick that follows gives both a first frame before a test calls them.
        controller = panel->AddComponent<ResultsScreenController>();
        tick();
    }
    void TearDown() override {
        // The route is removed here and not in the test that adds it, so a failed ASSERT, which
        // leaves the test body early, still cannot leak the handler into the next test.
        platform::net::LocalHttpRouter::Instance().Remove("POST", OwnPath());
        SystemDialog::Reset();
        // The base teardown runs while the hub and the locator are still filled, so a component
        // that reaches for them during its own shutdown finds them. They are emptied right after
        // it.
        RuntimeTest::TearDown();
        MessageHub::Cleanup();
        ServiceLocator::Clear();
    }

    // One place for the route's path: the handler is added and removed under it and the request's
    // URL is compared with it, so the three cannot drift apart.
    static std::string OwnPath() { return std::string(board::kRoutePrefix) + board::kOwnEndpoint; }

    // Registers a web client for the controller to find through the locator. A test that skips
    // this call runs with no client at all. The session key set here is the value the leaderboard
    // test looks for in the request's headers.
    Ref<WebRequestClient> Client(const std::string& baseUrl) {
        const Ref<WebRequestClient> client = Widget<WebRequestClient>("Web");
        client->Configure(baseUrl, nullptr);
        client->SessionKey = "key-1";
        ServiceLocator::Register(client.get());
        return client;
    }

    bool Shown() const { return view->ContentObject->activeSelf(); }
    // Frames until the condition holds or about five seconds of wall time have passed.
    template <class Condition>
    void WaitFor(Condition done) {
        // The real sleep matters beside the tick: a socket needs wall time to fail, which
        // simulated frames alone do not give. Running out of rounds is not reported here, so a
        // caller has to check its condition again afterwards.
        for (int i = 0; i < 1000 && !done(); ++i) {
            tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Ref<MainDataService> mainData;
    Ref<GameObject> panel;
    Ref<ResultsScreenView> view;
    Ref<ResultsScreenController> controller;
    std::vector<SystemDialog::Box> boxes;
};

TEST_F(ResultsControllerTest, AResultBeforeTheViewIsReadyShowsOnceWhenItIs) {
    // Loading hides the content. SetResult alone must leave it hidden, since the view's half of
    // the handshake has not come in yet.
    view->SetLoading(true);
    controller->SetResult(Summary(1), 0, {{"XP", 150}, {"SC", 100}}, 1200);
    EXPECT_FALSE(Shown());
    controller->OnResultViewReady();
    EXPECT_TRUE(Shown());
    // The total of 1200 lies 200 into the level that starts at 1000, and the 150 XP just won bring
    // it to 350. The gauge therefore counts from the level's start, not from zero experience.
    EXPECT_EQ(view->ProgressGauge->get_Value(), 350.0f);
    EXPECT_EQ(view->RewardList->get_Count(), 2);

    // The pair is spent: another ready signal shows nothing again.
    view->SetLoading(true);
    // The content is still visible from the first round, so it has to be hidden again first;
    // otherwise this check could not tell a second showing from the old one.
    controller->OnResultViewReady();
    EXPECT_FALSE(Shown());
}

TEST_F(ResultsControllerTest, ARankWaitsForTheGaugeAndTheNextEntry) {
    controller->SetRank(5);
    // Both halves of the rank handshake are in after this call, and still the flag stays set. It
    // is the entry that follows which uses the rank up and clears it.
    controller->OnRankViewReady();
    EXPECT_TRUE(controller->get_Promoted());
    controller->OnEnter(true);
    EXPECT_FALSE(controller->get_Promoted());
}

TEST_F(ResultsControllerTest, ThePromotedFlagOfTheProgressIsSetExactlyWhileARankWaits) {
    struct Case {
        bool rankWaiting;
        float span;
    };
    // Both cases run on the same controller and their order counts: the first uses up its rank,
    // and the second relies on none being left. With a rank waiting the gauge spans the previous
    // level, 1000 - 500 = 500; without one it spans the current level, 2000 - 1000 = 1000.
    for (const Case& c : {Case{true, 500.0f}, Case{false, 1000.0f}}) {
        SCOPED_TRACE(c.rankWaiting);
        if (c.rankWaiting) controller->SetRank(5);
        controller->SetResult(Summary(1), 0, {{"XP", 10}}, 1200);
        controller->OnResultViewReady();
        EXPECT_EQ(view->ProgressGauge->get_MaxValue(), c.span);
        // Let the gauge report and the rank show.
        controller->OnEnter(true);
        controller->OnRankViewReady();
        // Leaving closes the round, so that OnEnter in the next case is a new entry.
        controller->OnExit(true);
    }
}

TEST_F(ResultsControllerTest, ASummaryOfAnotherSourceLeavesTheRewardList) {
    controller->ShowRewards(Summary(1), {{"SC", 100}});
    ASSERT_EQ(view->RewardList->get_Count(), 1);
    for (int source : {0, 3}) {
        // Two currencies are passed against the one already listed, so a list that was wrongly
        // refilled would count 2 instead of 1.
        controller->ShowRewards(Summary(source), {{"SC", 100}, {"XP", 50}});
        EXPECT_EQ(view->RewardList->get_Count(), 1) << source;
    }
    // A null summary is accepted and leaves the list alone; the empty amounts would otherwise
    // bring the count down to 0.
    controller->ShowRewards(nullptr, {});
    EXPECT_EQ(view->RewardList->get_Count(), 1);
}

// The line the panel tells of its rewards: the fight's amounts and items, joined by the server's
// further grants of the fight (source 1) whether they come before the panel shows or after it, and
// never by grants of another source.
TEST_F(ResultsControllerTest, TheFightsFurtherGrantsJoinTheRewardsLineBeforeOrAfterItShows) {
    std::vector<std::string> lines;
    // The callback is kept in a variable because the same one has to be given to RemoveListener.
    // It writes to a local vector by reference, so it is taken off the hub before the test
    // returns.
    MessageCallback<std::string> onLine = [&lines](const std::string& line) { lines.push_back(line); };
    MessageHub::AddListener<std::string>(ResultsScreenController::kRewardsShownEvent, onLine);
    const auto fight = Summary(1);
    fight->ItemIds = {"chest_wood"};
    const auto further = Summary(1);
    further->ItemIds = {"potion_health"};
    const auto store = Summary(RewardSummary::kStoreSource);
    store->ItemIds = {"gem_pack"};
    // Sends the grant the way the controller receives it, as a broadcast on the hub. The summary's
    // source is what decides whether it joins the fight's line.
    const auto grant = [](const std::shared_ptr<RewardSummary>& summary) {
        MessageHub::Broadcast<std::shared_ptr<RewardSummary>>(ApiService::kRewardsGrantedEvent, summary);
    };
    const ResultsScreenController::Currencies amounts{{"XP", 50}, {"SC", 100}};

    // In the first round the further grant comes before the view is ready, so a single line
    // already carries the potion. In the second the line goes out with the chest alone, and the
    // late grant makes the whole line go out again. That gives three lines; the store's grant adds
    // none in either round.
    controller->SetResult(fight, 0, amounts, 1200);
    grant(further);
    grant(store);
    controller->OnResultViewReady();
    controller->SetResult(fight, 0, amounts, 1200);
    controller->OnResultViewReady();
    grant(store);
    grant(further);
    MessageHub::RemoveListener<std::string>(ResultsScreenController::kRewardsShownEvent, onLine);

    // SC stands before XP although the amounts were given the other way round. Items follow the
    // currencies, the fight's own ahead of the further ones.
    const std::string whole = "Rewards: 100 SC, 50 XP, chest_wood, potion_health";
    EXPECT_EQ(lines, (std::vector<std::string>{whole, "Rewards: 100 SC, 50 XP, chest_wood", whole}));
    // An amount of zero is left out of the line, and a line with nothing in it reads none.
    EXPECT_EQ(ResultsScreenController::RewardsLine({{"SC", 0}}, {}), "Rewards: none");
}

TEST_F(ResultsControllerTest, MatchKindOneAsksTheLeaderboardOnceAndKindZeroNever) {
    std::vector<platform::net::HttpRequestSpec> requests;
    platform::net::LocalHttpRouter::Instance().Add("POST", OwnPath(), [&](const platform::net::HttpRequestSpec& r) {
        requests.push_back(r);
        nlohmann::ordered_json entry = {{board::kPlayerId, "p"}, {board::kStatValue, 40}, {board::kPosition, 3}};
        // The entry sits in a list under the response key. Of its three values the position is the
        // one that comes back in the panel's text, as Position 3.
        nlohmann::ordered_json reply = {{"response", {{board::kEntries, {entry}}}}};
        return platform::net::LocalHttpRouter::Reply(200, reply.dump());
    });
    // With the router's scheme as base URL the request is answered inside the process by the
    // handler above, so a few ticks are enough and no network is needed.
    Client(platform::net::LocalHttpRouter::kScheme.data());
    controller->SetResult(Summary(1), 0, {}, 0);
    // The frames give a request the chance to go out; without them the empty list would prove
    // nothing.
    tick(3);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(view->LeaderboardArea->activeSelf());

    controller->SetResult(Summary(1), ResultsScreenController::kLeaderboardMatchKind, {}, 0);
    // The area is shown by SetResult itself, before any frame has run and before the reply is
    // there.
    EXPECT_TRUE(view->LeaderboardArea->activeSelf());
    tick(3);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_TRUE(requests[0].url.ends_with(OwnPath()));
    const auto body = nlohmann::json::parse(requests[0].body.begin(), requests[0].body.end());
    // The body is compared as parsed JSON, so the order of its keys does not matter. It asks for
    // one entry from position 0 on the weekly board.
    EXPECT_EQ(body, (nlohmann::json{{board::kBoardKey, board::kWeeklyBoard}, {board::kCountKey, 1}, {board::kStartKey, 0}}));
    bool session = false;
    for (const auto& [name, value] : requests[0].headers) session |= name == WebRequestClient::kSessionHeader && value == "key-1";
    EXPECT_TRUE(session);
    EXPECT_EQ(view->LeaderboardText->text(), "Position 3");
}

TEST_F(ResultsControllerTest, ATransportErrorOffersTheServerErrorBoxWhoseCloseSendsAgain) {
    // Nothing listens on the discard port.
    Client("http://127.0.0.1:9");
    controller->SetResult(Summary(1), ResultsScreenController::kLeaderboardMatchKind, {}, 0);
    WaitFor([&] { return !boxes.empty(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, SystemDialog::kErrorTitle);
    // Closing the box is the retry. The address still refuses, so the second request fails too and
    // raises a second box, which is how the test sees that something was sent.
    boxes[0].onClose();
    WaitFor([&] { return boxes.size() >= 2; });
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ResultsControllerTest, WithoutAWebClientNothingIsSent) {
    // The fixture registers no web client and this test adds none. The missing client is passed
    // over quietly: no error box and no text.
    controller->SetResult(Summary(1), ResultsScreenController::kLeaderboardMatchKind, {}, 0);
    tick(3);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(view->LeaderboardText->text(), "");
}

TEST_F(ResultsControllerTest, TheServiceScreenOpensAtTheMatchTypesPage) {
    const Ref<GameObject> modes = GameObject::Create(ResultsScreenController::kServicePanel);
    modes->SetActive(false);
    const Ref<ServiceScreen> screen = modes->AddComponent<ServiceScreen>();
    const auto selector = std::make_shared<TabSelector>();
    // The selector is handed to the screen as its argument, and the test keeps its own reference
    // so that it can read which page was chosen.
    screen->set_Argument(selector);
    ViewStackManager::Instance()->AddLoadedPanel(*modes);
    auto match = std::make_shared<BattlePlayerControllers>();
    match->set_MatchType(BattlePlayerControllers::kLiveEventMatch);
    // The match has to be known before the screen is opened, since its type doubles as the page's
    // index.
    controller->SetBattleResult(match, std::make_shared<BattleResult>(match, BattleResult::Settings{}));
    controller->OpenServiceScreen();
    EXPECT_TRUE(modes->activeSelf());
    EXPECT_EQ(selector->get_SelectedIndex(), BattlePlayerControllers::kLiveEventMatch);
}

TEST_F(ResultsControllerTest, LeavingAfterADojoFightOpensTheDojosPageAndAfterOtherFightsHome) {
    const Ref<GameObject> home = GameObject::Create(ResultsScreenController::kHomePanel);
    const Ref<GameObject> modes = GameObject::Create(ResultsScreenController::kServicePanel);
    const Ref<ServiceScreen> screen = modes->AddComponent<ServiceScreen>();
    const auto selector = std::make_shared<TabSelector>();
    screen->set_Argument(selector);
    for (GameObject* object : {home.get(), modes.get()})
        ViewStackManager::Instance()->AddLoadedPanel(*object);
    struct Case {
        const char* name;
        int matchType;
        bool toModes;
    };
    // Stands for a fight that has no page of its own to return to.
    constexpr int kStoryMatch = 0;
    for (const Case& c : {Case{"dojo fight", BattlePlayerControllers::kDojoMatch, true},
                          Case{"live-event fight", BattlePlayerControllers::kLiveEventMatch, false},
                          Case{"story fight", kStoryMatch, false}}) {
        home->SetActive(false);
        modes->SetActive(false);
        // Panels and selector are shared by the three cases, so they are reset for each. Starting
        // from -1 shows whether Leave touched the selector: it stays -1 on the way home and
        // becomes the dojo's index otherwise.
        selector->SetSelectedIndex(-1);
        auto match = std::make_shared<BattlePlayerControllers>();
        match->set_MatchType(c.matchType);
        controller->SetBattleResult(match, std::make_shared<BattleResult>(match, BattleResult::Settings{}));
        controller->Leave();
        EXPECT_EQ(modes->activeSelf(), c.toModes) << c.name;
        EXPECT_EQ(home->activeSelf(), !c.toModes) << c.name;
        EXPECT_EQ(selector->get_SelectedIndex(), c.toModes ? BattlePlayerControllers::kDojoMatch : -1)
            << c.name;
    }
}

}  // namespace
