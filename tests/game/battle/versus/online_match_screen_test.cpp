// The online match screen's lobby over the recording fake engine (and once over the real engine):
// the pages it shows, invitations, link statuses and the back action, and the page set's page
// switches and fades on a simulated clock.
#include "game/battle/versus/online_match_screen.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/peer_text.h"
#include "game/battle/game_manager.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_page.h"
#include "game/battle/versus/online_match_opener.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/battle/versus/online_start_page.h"
#include "game/battle/versus/online_wait_page.h"
#include "game/ui/match_wait_dialog.h"
#include "game/ui/system_dialog.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas_group.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/fake_battle_core.h"

namespace {

using platform::GameObject;
using platform::Ref;

// One log for all recording pages, so the order of calls across different pages can be checked. It
// lives as long as the program, which is why the fixture empties it before each test.
std::vector<std::string>& pageLog() {
    static std::vector<std::string> log;
    return log;
}

// A page that writes what the page set asks of it.
class RecordingPage : public OnlineMatchPage {
public:
    // The page's place in the set, written on the prefab before Initialize and used to tell the
    // log entries apart.
    int Number = 0;
    // Records the kind as well, since the same page can be entered for different purposes, such as
    // searching or connecting.
    void OnEnter(int kind) override {
        pageLog().push_back("enter " + std::to_string(Number) + " kind " + std::to_string(kind));
    }
    // The base runs first, so the page really is shown and the tests can check its active state
    // along with the log.
    void Show() override {
        OnlineMatchPage::Show();
        pageLog().push_back("show " + std::to_string(Number));
    }
    void Hide() override {
        OnlineMatchPage::Hide();
        pageLog().push_back("hide " + std::to_string(Number));
    }
    // The registry outlasts a single test while the fixture registers for every one, so a type
    // that is already known is skipped. Number is registered as a field so that a copy made from
    // the prefab can carry it.
    static void RegisterType(platform::TypeRegistry& registry) {
        if (registry.find<RecordingPage>()) return;
        registry.add<RecordingPage>("RecordingPage")
            .base<platform::Behaviour>()
            .field("Number", &RecordingPage::Number);
    }
};

// Sets up the screen with seven pages, numbered 0 to 6. The fake engine is opt-in through
// UseFakeEngine, and the callbacks it catches let a test play the engine's part: report a status,
// deliver a peer's text or announce the battle's end.
class OnlineMatchScreenTest : public platform::testing::RuntimeTest {
protected:
    static constexpr int kPages = 7;

    // With the real start and waiting pages, or recording pages only.
    explicit OnlineMatchScreenTest(bool realPages = false) {
        RecordingPage::RegisterType(platform::TypeRegistry::instance());
        OnlineStartPage::RegisterType(platform::TypeRegistry::instance());
        OnlineWaitPage::RegisterType(platform::TypeRegistry::instance());
        // Keeps message boxes in a list instead of showing them, so a test can read the text and
        // run the close action itself. The recorder refers to this fixture and has to be removed
        // before it goes.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box); });
        screen = GameObject::Create("OnlineMatchScreen")->AddComponent<OnlineMatchScreen>();
        screen->MatchState = std::make_shared<ProfileState>();
        pages = screen->gameObject().AddComponent<OnlineMatchPanels>();
        for (int i = 0; i < kPages; ++i) {
            const Ref<GameObject> prefab = GameObject::Create("Page" + std::to_string(i));
            // Pages 0 and 2 are the two that can be real; the others record in either mode.
            if (realPages && i == 0) {
                pages->PagePrefabs.push_back(prefab->AddComponent<OnlineStartPage>());
            } else if (realPages && i == 2) {
                pages->PagePrefabs.push_back(prefab->AddComponent<OnlineWaitPage>());
            } else {
                const Ref<RecordingPage> page = prefab->AddComponent<RecordingPage>();
                page->Number = i;
                pages->PagePrefabs.push_back(page);
            }
            prefab->SetActive(false);
        }
        pages->Initialize(*screen);
        // Drops whatever Initialize logged, so a test sees just the calls it caused.
        pageLog().clear();
    }
    // The client closes first, while the fake, the screen and the box recorder are still in place,
    // because closing reaches the screen. The recorder is removed after that.
    ~OnlineMatchScreenTest() override {
        NetworkMatchClient::Close();
        SystemDialog::Reset();
    }

    // Has to run before the lobby starts, because the client hands over its callbacks then;
    // without it the callbacks below stay null and a test cannot call them. The answers read the
    // fixture's fields at call time, so a test changes the engine's state by assigning to them.
    void UseFakeEngine() {
        fake.emplace();
        fake->on(&BattleCoreNetworkGetSessionState, [this] { return session; });
        // The bytes come with a length and are copied at once, so the check does not depend on a
        // terminator or on how long the caller keeps its buffer.
        fake->on(&BattleCoreNetworkSetPathData, [this](const void* bytes, int length) {
            advertised.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
        });
        fake->on(&BattleCoreNetworkSetStatusCallback,
                 [this](BattleCoreNetworkStatusCallback fn) { status = fn; });
        // The engine's names do not match what is passed: SetContext takes the callback for
        // received text, and SetDataCallback below takes the one that tells of the battle's end.
        fake->on(&BattleCoreNetworkSetContext, [this](BattleCoreNetworkReceiveCallback fn) { receive = fn; });
        fake->on(&BattleCoreNetworkSetDataCallback,
                 [this](BattleCoreNetworkNotifyCallback fn) { notify = fn; });
        fake->on(&BattleCoreNetworkGetPathState, [this] { return peers; });
        fake->on(&BattleCoreNetworkIsConnected, [this](int) { return connected ? 1 : 0; });
    }
    // Acts as a peer whose text has just arrived. The client must have registered its receive
    // callback before this.
    void Invite(const std::string& text) { receive(text.data(), static_cast<int>(text.size())); }

    // Optional, so that one test can run over the real engine. Declared ahead of the other
    // members, it is destroyed after them.
    std::optional<FakeBattleCore> fake;
    int session = 1;
    int peers = 0;
    bool connected = false;
    std::string advertised;
    BattleCoreNetworkStatusCallback status = nullptr;
    BattleCoreNetworkReceiveCallback receive = nullptr;
    BattleCoreNetworkNotifyCallback notify = nullptr;
    std::vector<SystemDialog::Box> boxes;
    Ref<OnlineMatchScreen> screen;
    Ref<OnlineMatchPanels> pages;
};

// The engine's fixed Bluetooth path answers session state 1 and finds nobody: the lobby searches,
// and nothing is queued.
TEST_F(OnlineMatchScreenTest, OverTheRealEngineTheFixedPathSearchesAndFindsNobody) {
    std::vector<int32_t> statuses;
    // Only the status handler is given. It is called once during Start itself, with 4, before any
    // page is shown.
    NetworkMatchClient::Start(nullptr, nullptr, [&](int32_t s) { statuses.push_back(s); });
    EXPECT_EQ(statuses, (std::vector<int32_t>{4}));
    pages->ShowPage(0, 0);
    screen->StartLobby();
    EXPECT_EQ(pages->get_CurrentPage(), 2);
    EXPECT_EQ(NetworkMatchClient::GetPathState(), 0);
    EXPECT_FALSE(NetworkMatchClient::IsConnected());
    // Starts at 5 so that the 0 afterwards proves ReceiveText writes the flag even when there is
    // no text to return.
    int32_t flag = 5;
    EXPECT_EQ(NetworkMatchClient::ReceiveText(flag), "");
    EXPECT_EQ(flag, 0);
}

// No page is current yet, so the log has no hide entry, and OnEnter comes before Show. The
// advertised text is the default name, the separator and the default id, joined in that order.
TEST_F(OnlineMatchScreenTest, StartLobbyAdvertisesThePlayerAndShowsTheSearchingWait) {
    UseFakeEngine();
    screen->StartLobby();
    EXPECT_EQ(pages->get_CurrentPage(), 2);
    EXPECT_EQ(pageLog(), (std::vector<std::string>{"enter 2 kind 0", "show 2"}));
    EXPECT_EQ(advertised, std::string(OnlineMatchNames::kDefaultName) +
                              std::string(NetworkMatchClient::kPathDataSeparator) +
                              OnlineMatchNames::kDefaultId);
    EXPECT_EQ(fake->count("NetworkStart"), 1);

    // With session state 0 the lobby must not search, so the screen stays on the start page it was
    // on.
    session = 0;
    pages->ShowPage(0, 0);
    screen->RestartLobby();
    EXPECT_EQ(pages->get_CurrentPage(), 0);
}

// Runs both answers on one screen. While an invitation waits for its answer a second one is
// ignored, so the peer that gets confirmed is the one the player was asked about.
TEST_F(OnlineMatchScreenTest, AnInvitationOnTheWaitingPageIsConfirmedOnceAndAnsweredEitherWay) {
    UseFakeEngine();
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        // Accepting leaves the screen in the middle of connecting, so the flag is cleared by hand
        // before the next round.
        screen->InvitationPending = false;
        screen->StartLobby();
        Invite("Ann");
        EXPECT_TRUE(screen->InvitationPending);
        Invite("Bob");
        EXPECT_EQ(screen->PeerInvitation, "Ann");
        fake->clear();
        screen->OnInvitationAnswer(yes);
        if (yes) {
            EXPECT_EQ(pages->get_CurrentPage(), 2);
            EXPECT_EQ(pageLog().back(), "show 2");
            // The last two entries show the waiting page entered again with kind 1, where the
            // search had used kind 0.
            EXPECT_EQ(pageLog()[pageLog().size() - 2], "enter 2 kind 1");
            EXPECT_EQ(fake->count("NetworkEndOperation"), 1);
        } else {
            EXPECT_EQ(pages->get_CurrentPage(), 0);
            EXPECT_FALSE(screen->InvitationPending);
            // Declining makes exactly these calls in this order: the paths are reset while the
            // manager still exists, then it is destroyed.
            EXPECT_EQ(fake->names(),
                      (std::vector<std::string>{"NetworkResetPaths", "NetworkDestroyManager"}));
        }
    }
}

// The client keeps running after the page change, so the text does reach the screen. It is the
// current page that decides: off the waiting page the invitation leaves no trace.
TEST_F(OnlineMatchScreenTest, AnInvitationOnTheStartPageIsDropped) {
    UseFakeEngine();
    screen->StartLobby();
    pages->ShowPage(0, 0);
    Invite("Ann");
    EXPECT_FALSE(screen->InvitationPending);
    EXPECT_EQ(screen->PeerInvitation, "");
}

// Control characters turn into spaces and tags vanish: the bell gives a space, "Eve" is kept
// without its tags, the carriage return gives another space and the first further "e" follows,
// which makes " Eve e". The peer's part is then cut to kDialogLength; the prefix does not count
// towards that limit.
TEST_F(OnlineMatchScreenTest, TheConfirmShowsAPeerTextCutAndClean) {
    std::string text = "\x07<i>Eve</i>\r";
    text += std::string(500, 'e');
    const std::string message = OnlineMatchScreen::InvitationMessage(text);
    const std::string prefix = OnlineMatchNames::kInvitationPrefix;
    ASSERT_EQ(message.rfind(prefix, 0), 0u);
    EXPECT_EQ(message.substr(prefix.size(), 6), " Eve e");
    EXPECT_EQ(message.size(), prefix.size() + PeerText::kDialogLength);
}

TEST_F(OnlineMatchScreenTest, AFailedConnectionOnTheWaitingPageOpensTheMessageAndItsCloseStartsAfresh) {
    UseFakeEngine();
    screen->StartLobby();
    // The same status on page 1 opens no box, so the failure message is tied to the waiting page.
    pages->ShowPage(1, 0);
    status(1);
    EXPECT_TRUE(boxes.empty());
    pages->ShowPage(2, 0);
    status(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, OnlineMatchNames::kLinkFailedMessage);
    // Starting the lobby has created a manager already, so the check compares with the count at
    // this point. One more means closing the box set up a fresh client, and its status handler is
    // in place again.
    const int managers = fake->count("NetworkCreateManager");
    // The recorder just stores the box, so the close action has to be run by hand.
    boxes[0].onClose();
    EXPECT_EQ(pages->get_CurrentPage(), 0);
    EXPECT_EQ(fake->count("NetworkCreateManager"), managers + 1);
    EXPECT_TRUE(NetworkMatchClient::HasStatusHandler());
}

// The screen gives up its status handler when the link is lost, so a later status cannot open a
// second box.
TEST_F(OnlineMatchScreenTest, ALostLinkIsToldOnceAndTheScreenStopsListening) {
    UseFakeEngine();
    screen->StartLobby();
    status(NetworkMatchClient::kLinkLostStatus);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, OnlineMatchNames::kLinkLostMessage);
    EXPECT_TRUE(screen->get_LinkLost());
    EXPECT_FALSE(NetworkMatchClient::HasStatusHandler());
}

// Showing the page that is already current is not skipped: it is hidden, entered with the new kind
// and shown, so its state starts over. Afterwards one page is active and no other.
TEST_F(OnlineMatchScreenTest, ShowingTheCurrentPageHidesItAndEntersItAgain) {
    pages->ShowPage(4, 0);
    pageLog().clear();
    pages->ShowPage(4, 2);
    EXPECT_EQ(pageLog(), (std::vector<std::string>{"hide 4", "enter 4 kind 2", "show 4"}));
    for (int i = 0; i < kPages; ++i) EXPECT_EQ(pages->get_Page(i)->gameObject().activeSelf(), i == 4) << i;
    // A number one past the last page is accepted and hides the current page without showing
    // another.
    pages->ShowPage(kPages, 0);
    for (int i = 0; i < kPages; ++i) EXPECT_FALSE(pages->get_Page(i)->gameObject().activeSelf()) << i;
}

TEST_F(OnlineMatchScreenTest, BackDoesNothingOnTheVersusPageAndElsewhereShowsTheStartPage) {
    pages->ShowPage(6, 0);
    screen->GoBack();
    EXPECT_EQ(pages->get_CurrentPage(), 6);
    // Page 3 is unused, and page 0 is left out because going back from there leaves the online
    // match instead, which a view stack case below covers.
    for (const int page : {1, 2, 4, 5}) {
        pages->ShowPage(page, 0);
        screen->GoBack();
        EXPECT_EQ(pages->get_CurrentPage(), 0) << page;
    }
}

// Fading out runs from 1 towards 0 over a second. Three frames make 0.75 s, so it is still going;
// two more make 1.25 s, so it has ended and the callback has run once.
TEST_F(OnlineMatchScreenTest, TheFadeOutTakesOneSecondAndTheFadeInAThird) {
    pages->Group = screen->gameObject().AddComponent<platform::CanvasGroup>();
    int completed = 0;
    pages->set_OnFadeComplete([&] { ++completed; });
    pages->Fade(false);
    EXPECT_EQ(pages->Group->alpha, 1.0f);
    tick(3);  // 0.75 s
    EXPECT_EQ(completed, 0);
    EXPECT_GT(pages->Group->alpha, 0.0f);
    tick(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pages->Group->alpha, 1.0f) << "reset once faded out";

    pages->Fade(true);
    EXPECT_EQ(pages->Group->alpha, 0.0f);
    // A frame length of 0.2 s replaces the usual quarter. One such frame is short of a third of a
    // second, and two make 0.4 s, which is past it.
    tick(1, 0.2f);
    EXPECT_LT(pages->Group->alpha, 1.0f);
    tick(1, 0.2f);
    EXPECT_EQ(pages->Group->alpha, 1.0f);
    EXPECT_EQ(completed, 1) << "nothing more after showing";
}

// While the battle runs the view stack hides the screen by deactivating it; the link still reaches
// it: the battle's end opens the post-battle flow and closing the client resets the screen.
TEST_F(OnlineMatchScreenTest, TheLinkStillReachesTheScreenWhileItIsHidden) {
    UseFakeEngine();
    screen->StartLobby();
    // The client hands this callback to the engine when the lobby starts. The test calls it below,
    // so it stops here if there is none.
    ASSERT_NE(notify, nullptr);
    screen->gameObject().SetActive(false);
    EXPECT_EQ(OnlineMatchScreen::get_Instance(), screen);
    // Set to the other value first, so that the change made by the battle's end can be seen.
    MatchWaitDialog::set_Mode(MatchWaitDialog::kBeforeBattle);
    notify();
    EXPECT_EQ(MatchWaitDialog::get_Mode(), MatchWaitDialog::kAfterBattle);
    // Both fields get values that differ from their defaults, or the reset by Close would not
    // show.
    screen->PageOnEnter = 6;
    screen->InvitationPending = true;
    NetworkMatchClient::Close();
    EXPECT_EQ(screen->PageOnEnter, 0);
    EXPECT_FALSE(screen->InvitationPending);
    // Destroying the screen at once, without a frame in between, must empty the instance.
    // Deactivating it above did not.
    platform::Object::DestroyImmediate(&screen->gameObject());
    EXPECT_FALSE(OnlineMatchScreen::get_Instance());
}

// The boot never places a view stack in a scene: the stack is the singleton's, made on first use. The
// screen, its pages and the opener reach that one, even when they are the first to ask for it.
struct ViewStackCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the screen and
    // pages as arguments.
    void (*act)(OnlineMatchScreen& screen, OnlineMatchPanels& pages);
    const char* panel;
};

class OnlineMatchViewStackTest : public OnlineMatchScreenTest,
                                 public ::testing::WithParamInterface<ViewStackCase> {};

// Checked right after the action with no tick in between, while the requested panel is still
// loading. The call to Instance must return the same stack that the action used.
TEST_P(OnlineMatchViewStackTest, TheScreenAsksTheSingletonStack) {
    GetParam().act(*screen, *pages);
    EXPECT_TRUE(ViewStackManager::Instance()->IsLoading(GetParam().panel));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, OnlineMatchViewStackTest,
    ::testing::Values(
        ViewStackCase{"BackFromTheStartPage",
                      [](OnlineMatchScreen& screen, OnlineMatchPanels& pages) {
                          // The start page has to be current first, because on other pages going
                          // back shows the start page and asks the stack for nothing.
                          pages.ShowPage(0, 0);
                          screen.GoBack();
                      },
                      GameManager::kOnlineLostPanel},
        ViewStackCase{"LeaveOnline",
                      [](OnlineMatchScreen&, OnlineMatchPanels& pages) { pages.get_Page(1)->LeaveOnline(); },
                      OnlineMatchNames::kMenuView},
        ViewStackCase{"Opener",
                      [](OnlineMatchScreen&, OnlineMatchPanels&) {
                          GameObject::Create("Opener")->AddComponent<OnlineMatchOpener>()->Open();
                      },
                      GameManager::kOnlineConnectedPanel}),
    [](const ::testing::TestParamInfo<ViewStackCase>& info) { return std::string(info.param.name); });

// Uses the real start and waiting pages over the fake engine, so the timing of the waiting page
// itself is under test.
class OnlineWaitPageTest : public OnlineMatchScreenTest {
protected:
    OnlineWaitPageTest() : OnlineMatchScreenTest(true) { UseFakeEngine(); }
    // The notice is static and would otherwise turn up on the start page of a later test.
    ~OnlineWaitPageTest() override { OnlineStartPage::set_PendingNotice(""); }
    // Whole frames of a quarter second: 9.75 seconds are 39 ticks.
    void Seconds(float seconds) { tick(static_cast<int>(seconds / kFrame)); }
    Ref<OnlineWaitPage> WaitPage() const { return pages->get_Page(2).as<OnlineWaitPage>(); }
};

TEST_F(OnlineWaitPageTest, APeerFoundWhileSearchingShowsThePeerListAtOnce) {
    screen->StartLobby();
    Seconds(5.0f);
    EXPECT_EQ(pages->get_CurrentPage(), 2);
    // The page asks for the number of peers as frames run, so the change is noticed on the next
    // tick and not at the end of the search.
    peers = 1;
    tick();
    EXPECT_EQ(pages->get_CurrentPage(), 1);
    // The search's time-out went with the page.
    Seconds(10.0f);
    // By now 15 seconds have passed since the search began, well beyond its limit of ten, and the
    // peer list is still up.
    EXPECT_EQ(pages->get_CurrentPage(), 1);
}

// After 39 frames, 9.75 s, the search still runs; two more frames bring it to 10.25 s, past the
// limit. The notice is left in the start page's static field.
TEST_F(OnlineWaitPageTest, NoPeerAfterTenSecondsShowsTheStartPageWithTheNotice) {
    screen->StartLobby();
    Seconds(9.75f);
    EXPECT_EQ(pages->get_CurrentPage(), 2);
    tick(2);
    EXPECT_EQ(pages->get_CurrentPage(), 0);
    EXPECT_EQ(OnlineStartPage::get_PendingNotice(), OnlineMatchNames::kNoPeerNotice);
}

TEST_F(OnlineWaitPageTest, ConnectingShowsTheFighterPageOnceTheLinkIsUp) {
    screen->StartLobby();
    // Switches from searching to connecting. The page then waits for the link, however many peers
    // are reported.
    screen->SelectPeer(0);
    tick(3);
    EXPECT_EQ(pages->get_CurrentPage(), 2);
    connected = true;
    tick();
    EXPECT_EQ(pages->get_CurrentPage(), 4);
}

// When waiting for a direct start, the link coming up would begin the battle. CancelStart stops
// that once and is cleared in doing so, and the missing controllers show that no battle was set
// up.
TEST_F(OnlineWaitPageTest, WaitingToStartWithTheStartSuppressedStartsNoBattleAndClearsTheFlag) {
    screen->CancelStart = true;
    pages->ShowPage(2, OnlineWaitPage::kDirectStart);
    connected = true;
    tick(2);
    EXPECT_FALSE(screen->CancelStart);
    EXPECT_FALSE(screen->Controllers);
}

// Ten frames still show text 0 and the eleventh switches to text 1. The 33 frames that follow end
// at frame 44, with changes at 22, 33 and 44, so the last change wraps from text 3 back to text 0.
TEST_F(OnlineWaitPageTest, TheStatusTextChangesEveryElevenFrames) {
    pages->ShowPage(2, OnlineWaitPage::kConnecting);
    tick(10);
    EXPECT_EQ(WaitPage()->get_StatusText(), OnlineMatchNames::kWaitTexts[0]);
    tick();
    EXPECT_EQ(WaitPage()->get_StatusText(), OnlineMatchNames::kWaitTexts[1]);
    std::vector<std::string> texts;
    for (int frame = 0; frame < 33; ++frame) {
        tick();
        // Adds a text when it differs from the last one kept, so the list holds the order of the
        // changes and not one entry per frame.
        if (texts.empty() || texts.back() != WaitPage()->get_StatusText())
            texts.push_back(WaitPage()->get_StatusText());
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{OnlineMatchNames::kWaitTexts[1], OnlineMatchNames::kWaitTexts[2],
                                        OnlineMatchNames::kWaitTexts[3], OnlineMatchNames::kWaitTexts[0]}));
}

TEST_F(OnlineWaitPageTest, TheStartPageShowsThePendingNoticeOnceAndItsButtonSearchesAgain) {
    const Ref<OnlineStartPage> start = pages->get_Page(0).as<OnlineStartPage>();
    // No notice is pending here, so the start page falls back to its standard one.
    EXPECT_EQ(start->get_Notice(), OnlineMatchNames::kStartNotice);
    // Calls the method behind the button directly. The session state is 1, so the lobby starts and
    // the waiting page is shown.
    start->Retry();
    EXPECT_EQ(pages->get_CurrentPage(), 2);
}

}  // namespace
