// The leaderboard page against the loopback server: the two posts of a load, what the rows and the own
// entry show, the dirty rule, and the failures that hide the loading sign and keep the rows.
#include "game/screens/menu/leaderboard_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/web_request_client.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/metadata_item_def.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/menu/leaderboard_view.h"
#include "game/screens/menu/menu_page_names.h"
#include "game/screens/menu/menu_page_types.h"
#include "game/ui/system_dialog.h"
#include "game/ui/ui_types.h"
#include "platform/core/type_registry.h"
#include "loopback_http_server.h"
#include "platform/backend/title_contract.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "tests/game/backend/tick_until.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using testing_http::LoopbackHttpServer;
using testing_http::Request;
using testing_http::Response;

// Returns the raw text, because the server sends it as a response body. A file that can't be
// opened gives an empty string here, so the failure shows up later, in the checks on the answer.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(BATTLE_SOURCE_DIR) + "/tests/game/screens/menu/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates an object with one component of type T and returns the component. Without a parent the
// object stays at the top level.
template <class T>
Ref<T> Widget(const char* name, platform::GameObject* parent = nullptr) {
    const Ref<GameObject> object = GameObject::Create(name);
    if (parent) object->transform().SetParent(&parent->transform());
    return object->AddComponent<T>();
}

// Wires a leaderboard page by hand and lets its screen talk to a local HTTP server. Serve() has to
// run before anything that posts; tests that only handle an answer or a selector do without it.
class LeaderboardTest : public platform::testing::RuntimeTest {
protected:
    LeaderboardTest() {
        // Hub, locator, master data and dialogs are shared by the whole process, so they are
        // emptied before the test as well as after it.
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        SystemDialog::Reset();
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { dialogs.push_back(box.message); });
        RegisterUiTypes(platform::TypeRegistry::instance());
        RegisterMenuPageTypes(platform::TypeRegistry::instance());
        FighterRow row;
        // The only fighter added by this fixture, so a row whose best fighter has another id can't
        // be given a name from here.
        row.id = 7;
        row.key = "fighter7";
        row.name = "Kaito";
        match_fighters::AddRarities(0);
        MasterDataStore::Instance().Fighters.Set(7, std::make_shared<FighterDefinition>(row));

        page = GameObject::Create("LeaderboardPage");
        view = page->AddComponent<LeaderboardView>();
        // An inactive list fills at once.
        const Ref<GameObject> lists = GameObject::Create("Lists");
        lists->SetActive(false);
        const Ref<GameObject> rowTemplate = GameObject::Create("Row");
        const Ref<LeaderboardRowView> item = rowTemplate->AddComponent<LeaderboardRowView>();
        item->RankText = Widget<platform::Text>("Rank", rowTemplate.get());
        item->NameText = Widget<platform::Text>("Name", rowTemplate.get());
        item->FighterText = Widget<platform::Text>("Fighter", rowTemplate.get());
        item->ScoreText = Widget<platform::Text>("Score", rowTemplate.get());
        view->RowList = Widget<LeaderboardRowList>("Rows", lists.get());
        view->RowList->ContentParent = &view->RowList->transform();
        view->RowList->SetTemplate(item);
        view->LoadingIndicator = GameObject::Create("Loading");
        view->LoadingIndicator->transform().SetParent(&page->transform());
        view->LoadingIndicator->SetActive(false);
        // The template moves below the inactive parent too, so it does not act as a live row of
        // the page.
        rowTemplate->transform().SetParent(&lists->transform());
        view->OwnRank = Widget<platform::Text>("OwnRank", page.get());
        view->OwnName = Widget<platform::Text>("OwnName", page.get());
        view->OwnScore = Widget<platform::Text>("OwnScore", page.get());
        view->OwnFighterName = Widget<platform::Text>("OwnFighter", page.get());
        view->CountdownText = Widget<platform::Text>("Countdown", page.get());
        screen = page->AddComponent<LeaderboardScreen>();
        // Comes last, once the list has its content parent and its template.
        view->RowList->Setup();
    }
    ~LeaderboardTest() override {
        SystemDialog::Reset();
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // Starts the server with the given handler and registers a client that points at it. The
    // handler runs on the server's side while the test ticks frames, which is why requests are
    // stored under a lock; the lock is released before the handler runs.
    void Serve(std::function<Response(const Request&)> handler) {
        server = std::make_unique<LoopbackHttpServer>([this, handler](const Request& request) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                requests.push_back(request);
            }
            return handler(request);
        });
        client = Widget<WebRequestClient>("Web");
        client->Configure(server->url(""), nullptr);
        // The first test looks for this key in the header of both posts.
        client->SessionKey = "key-1";
        ServiceLocator::Register(client.get());
    }
    std::size_t Requests() {
        const std::lock_guard<std::mutex> lock(mutex);
        return requests.size();
    }
    // Frames until the answers of n requests have arrived and the loading sign is off again.
    bool Answered(std::size_t n) {
        // Both conditions are needed: a request is recorded before its reply goes out, so the
        // count alone would end the wait too early, and the sign alone could be off from an
        // earlier load.
        return TickUntil([this] { tick(); }, [&] { return Requests() >= n && !view->LoadingIndicator->activeSelf(); });
    }
    // The sign goes off at each answer, so the second answer of a load may still be on its way.
    bool Loaded() {
        // Waits for the visible results as well: the three rows of the list and a rank for the own
        // entry.
        return Answered(2) && TickUntil([this] { tick(); }, [&] {
                   return view->RowList->get_Count() == 3 && !view->OwnRank->text().empty();
               });
    }
    // Takes a pointer to one of the text members of a row, so the same loop can read ranks, names,
    // fighters or scores, from top to bottom.
    std::vector<std::string> Column(Ref<platform::Text> LeaderboardRowView::*text) const {
        std::vector<std::string> values;
        for (const auto& row : view->RowList->Items()) values.push_back(((*row).*text)->text());
        return values;
    }
    static Response Answer(const std::string& fixture) { return Response{200, Fixture(fixture), {}, {}}; }
    // Own-entry requests get the own fixture, the others the given one.
    static std::function<Response(const Request&)> Boards(const std::string& top) {
        return [top](const Request& request) {
            return request.target.ends_with(platform::backend::title_contract::leaderboard::kOwnEndpoint)
                       ? Answer("leaderboard_own.json")
                       : Answer(top);
        };
    }

    Ref<GameObject> page;
    Ref<LeaderboardView> view;
    Ref<LeaderboardScreen> screen;
    Ref<WebRequestClient> client;
    std::unique_ptr<LoopbackHttpServer> server;
    // Guards requests, which the server's handler appends to. Tests read the vector directly only
    // after waiting for the number of requests they expect.
    std::mutex mutex;
    std::vector<Request> requests;
    std::vector<std::string> dialogs;
};

TEST_F(LeaderboardTest, TheFirstTabSelectionPostsTheListThenTheOwnEntryAndShowsBoth) {
    Serve(Boards("leaderboard_top.json"));
    screen->TabIndex = 3;
    // Another tab than the screen's own must not post anything; the two frames give a wrong
    // request the time to show up.
    screen->OnTabChanged(2);
    tick(2);
    EXPECT_EQ(Requests(), 0u);
    screen->OnTabChanged(3);
    EXPECT_TRUE(view->LoadingIndicator->activeSelf());
    ASSERT_TRUE(Loaded());

    namespace board = platform::backend::title_contract::leaderboard;
    // The list is asked for up to 100 entries and the own entry for just one; the rest of the body
    // is the same for both.
    const std::vector<std::pair<std::string, int>> expected = {{board::kTopEndpoint, 100}, {board::kOwnEndpoint, 1}};
    // The two posts travel on their own connections, so they may arrive in either order.
    ASSERT_EQ(requests.size(), expected.size());
    for (const auto& [endpoint, count] : expected) {
        SCOPED_TRACE(endpoint);
        const std::string target = std::string(board::kRoutePrefix) + endpoint;
        // Searched by target, because the position in the vector only tells the order of arrival.
        const auto sent = std::find_if(requests.begin(), requests.end(),
                                       [&](const Request& request) { return request.target == target; });
        ASSERT_NE(sent, requests.end());
        EXPECT_EQ(sent->method, "POST");
        EXPECT_EQ(sent->headers["x-session-key"], "key-1");
        const auto body = nlohmann::json::parse(sent->body);
        // Compares the whole object, so an additional key would fail the test just like a wrong
        // value.
        EXPECT_EQ(body, (nlohmann::json{{board::kBoardKey, board::kWeeklyBoard},
                                        {board::kCountKey, count},
                                        {board::kStartKey, 0}}));
    }
    // Ranks from 1; a missing name gets four digits; a best fighter the master data lacks shows the
    // fixed text.
    EXPECT_EQ(Column(&LeaderboardRowView::RankText), (std::vector<std::string>{"1", "2", "3"}));
    const std::vector<std::string> names = Column(&LeaderboardRowView::NameText);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "Ayu");
    for (const std::string& generated : {names[1], names[2]}) {
        // "Player" has 6 characters, so a generated name has 10, and substr(6) leaves the digits.
        // The number is random within its range, hence the bounds instead of a fixed text.
        ASSERT_EQ(generated.size(), std::string("Player").size() + 4) << generated;
        const int number = std::stoi(generated.substr(6));
        EXPECT_GE(number, 1000);
        EXPECT_LT(number, LeaderboardRowData::kGeneratedNameEnd);
    }
    EXPECT_EQ(Column(&LeaderboardRowView::FighterText),
              (std::vector<std::string>{"Kaito", LeaderboardRowData::kUnknownFighter, LeaderboardRowData::kUnknownFighter}));
    EXPECT_EQ(Column(&LeaderboardRowView::ScoreText), (std::vector<std::string>{"2100", "1900", "1500"}));
    EXPECT_EQ(view->OwnRank->text(), "42");
    EXPECT_EQ(view->OwnName->text(), "Me");
    EXPECT_EQ(view->OwnScore->text(), "700");
}

// Follows the dirty state through two loads. A new page loads without any report; after that a
// selector change alone sends nothing until the row list reports itself dirty.
TEST_F(LeaderboardTest, AfterTheFirstLoadOnlyADirtyReportLetsASelectorChangeLoadAgain) {
    Serve(Boards("leaderboard_top.json"));
    screen->RequestIfDirty();
    ASSERT_TRUE(Answered(2));
    screen->SetBoard(1);
    // Some frames pass so that an unwanted post would be counted; the total has to stay at the two
    // of the first load.
    tick(3);
    EXPECT_EQ(Requests(), 2u);

    view->RowList->ReportDirty(true);
    // Choosing the same board again is enough to load now: the dirty state decides, not whether
    // the choice differs from the last one.
    screen->SetBoard(1);
    ASSERT_TRUE(Answered(4));
    // The third request is the first to arrive from the second load. Either of its two posts will
    // do, since both carry the board.
    const auto body = nlohmann::json::parse(requests[2].body);
    EXPECT_EQ(body[MenuPageNames::kBoardKey], MenuPageNames::kBoardSelectors[1]);
}

TEST_F(LeaderboardTest, StatKindTwoAsksTheOwnEndpointTwiceAndLeavesTheRows) {
    Serve(Boards("leaderboard_top.json"));
    screen->RequestIfDirty();
    ASSERT_TRUE(Loaded());
    view->RowList->ReportDirty(true);
    // With this kind both posts of the load go to the own endpoint, so requests 3 and 4 hold no
    // list and the rows of the first load have to remain.
    screen->SetStatKind(2);
    ASSERT_TRUE(Answered(4));
    namespace board = platform::backend::title_contract::leaderboard;
    EXPECT_TRUE(requests[2].target.ends_with(board::kOwnEndpoint));
    EXPECT_TRUE(requests[3].target.ends_with(board::kOwnEndpoint));
    EXPECT_EQ(Column(&LeaderboardRowView::ScoreText), (std::vector<std::string>{"2100", "1900", "1500"}));
    EXPECT_EQ(view->OwnScore->text(), "700");
}

TEST_F(LeaderboardTest, FailedAnswersHideTheSignAndKeepTheRows) {
    // A reply and whether it must raise a dialog. An answer without a payload is the one case that
    // stays silent; the others give exactly one dialog.
    struct Case {
        const char* name;
        Response reply;
        bool serverDialog;
    };
    const std::vector<Case> cases = {
        {"malformed body", Response{200, "{\"response\": {\"Leaderboard\": 5", {}, {}}, true},
        {"server error", Response{500, "oops", {}, {}}, true},
        {"no payload", Response{200, "{}", {}, {}}, false},
        {"entries of another shape", Response{200, R"({"response": {"Leaderboard": {"a": 1}}})", {}, {}}, true},
    };
    Response current = Answer("leaderboard_top.json");
    // The handler refers to current, so assigning a new reply changes what the server sends next.
    // This happens only after the previous request has been answered.
    Serve([&](const Request&) { return current; });
    screen->RequestTop();
    ASSERT_TRUE(Answered(1));
    // These three rows from a good answer are what the failures below must leave in place.
    ASSERT_EQ(view->RowList->get_Count(), 3);
    std::size_t sent = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One server-error box at a time: the last one is closed.
        SystemDialog::Reset();
        // Installed again after the reset, so the next dialog is still recorded.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { dialogs.push_back(box.message); });
        dialogs.clear();
        current = c.reply;
        screen->RequestTop();
        // Recorded requests are not cleared between cases, so the wait needs the running total: 2
        // for the first failure, 5 for the last.
        ++sent;
        ASSERT_TRUE(Answered(sent));
        EXPECT_EQ(view->RowList->get_Count(), 3);
        EXPECT_EQ(dialogs.size(), c.serverDialog ? 1u : 0u);
    }
}

TEST_F(LeaderboardTest, TheCountdownRunsToTheResetAndIsEmptyWithoutOne) {
    const auto now = UnixTime::ParseDateText("2027-01-01T00:00:00Z").value();
    struct Case {
        const char* fixture;
        std::string countdown;
    };
    // The first fixture resets 86400 + 10800 + 240 + 5 = 97445 seconds after now, which reads as
    // 1d 3h 4m 5s. The other two must give an empty text.
    for (const Case& c : {Case{"leaderboard_top.json", "1d 3h 4m 5s"}, Case{"leaderboard_no_reset.json", ""},
                          Case{"leaderboard_bad_reset.json", ""}}) {
        SCOPED_TRACE(c.fixture);
        // The response is built directly and passed to OnAnswer, so this test needs neither a
        // server nor frames.
        const WebResponse<LeaderboardScreen::Answer> response(200, Fixture(c.fixture), {});
        // A time left from before must not survive an answer without one.
        view->ResetTime = now;
        screen->OnAnswer(response, 0);
        EXPECT_EQ(LeaderboardView::FormatCountdown(view->ResetTime, now), c.countdown);
    }
}

TEST_F(LeaderboardTest, TheSelectorsOpenCloseAndLabelTheirChoice) {
    // The fixture leaves these fields unset, so only this test sees the selector's widgets change.
    view->BoardOptionA = GameObject::Create("A");
    view->BoardOptionB = GameObject::Create("B");
    view->BoardOptionsClosed = GameObject::Create("Closed");
    view->BoardLabel = Widget<platform::Text>("BoardLabel");
    screen->SetBoardOptionsOpen(false);
    // Toggling shows both options together and hides the closed state; a second toggle swaps them
    // back.
    screen->ToggleBoardOptions();
    EXPECT_TRUE(view->BoardOptionA->activeSelf());
    EXPECT_TRUE(view->BoardOptionB->activeSelf());
    EXPECT_FALSE(view->BoardOptionsClosed->activeSelf());
    screen->ToggleBoardOptions();
    EXPECT_FALSE(view->BoardOptionA->activeSelf());
    EXPECT_TRUE(view->BoardOptionsClosed->activeSelf());
    // There is no server in this test, so the screen must not be dirty: SetBoard then changes the
    // label without loading.
    screen->Dirty = false;
    screen->SetBoard(1);
    EXPECT_EQ(view->BoardLabel->text(), MenuPageNames::kBoardLabels[1]);
    // An index beyond the known boards clears the label instead of keeping the previous one.
    screen->SetBoard(5);
    EXPECT_EQ(view->BoardLabel->text(), "");
    // An unknown board sends a null selector.
    EXPECT_TRUE(LeaderboardScreen::RequestBody(5, 100, 0)[MenuPageNames::kBoardKey].is_null());
}

}  // namespace
