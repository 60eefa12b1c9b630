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
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus/online_match_names.h"
#include "game/battle/versus/online_match_page.h"
#include "game/battle/versus/online_match_panels.h"
#include "game/ui/system_dialog.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/canvas_group.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/fake_battle_core.h"

namespace {

using platform::GameObject;
using platform::Ref;

std::vector<std::string>& pageLog() {
    static std::vector<std::string> log;
    return log;
}

// A page that writes what the page set asks of it.
class RecordingPage : public OnlineMatchPage {
public:
    int Number = 0;
    void OnEnter(int kind) override {
        pageLog().push_back("enter " + std::to_string(Number) + " kind " + std::to_string(kind));
    }
    void Show() override {
        OnlineMatchPage::Show();
        pageLog().push_back("show " + std::to_string(Number));
    }
    void Hide() override {
        OnlineMatchPage::Hide();
        pageLog().push_back("hide " + std::to_string(Number));
    }
    static void RegisterType(platform::TypeRegistry& registry) {
        if (registry.find<RecordingPage>()) return;
        registry.add<RecordingPage>("RecordingPage").base<platform::Behaviour>().field("Number", &RecordingPage::Number);
    }
};

class OnlineMatchScreenTest : public platform::testing::RuntimeTest {
protected:
    static constexpr int kPages = 7;

    OnlineMatchScreenTest() {
        RecordingPage::RegisterType(platform::TypeRegistry::instance());
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box); });
        screen = GameObject::Create("OnlineMatchScreen")->AddComponent<OnlineMatchScreen>();
        screen->MatchState = std::make_shared<ProfileState>();
        pages = screen->gameObject().AddComponent<OnlineMatchPanels>();
        for (int i = 0; i < kPages; ++i) {
            const Ref<RecordingPage> prefab = GameObject::Create("Page" + std::to_string(i))->AddComponent<RecordingPage>();
            prefab->Number = i;
            pages->PagePrefabs.push_back(prefab);
        }
        pages->Initialize(*screen);
        pageLog().clear();
    }
    ~OnlineMatchScreenTest() override {
        NetworkMatchClient::Close();
        SystemDialog::Reset();
    }

    void UseFakeEngine() {
        fake.emplace();
        fake->on(&BattleCoreNetworkGetSessionState, [this] { return session; });
        fake->on(&BattleCoreNetworkSetPathData, [this](const void* bytes, int length) {
            advertised.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
        });
        fake->on(&BattleCoreNetworkSetStatusCallback, [this](BattleCoreNetworkStatusCallback fn) { status = fn; });
        fake->on(&BattleCoreNetworkSetContext, [this](BattleCoreNetworkReceiveCallback fn) { receive = fn; });
    }
    void Invite(const std::string& text) { receive(text.data(), static_cast<int>(text.size())); }

    std::optional<FakeBattleCore> fake;
    int session = 1;
    std::string advertised;
    BattleCoreNetworkStatusCallback status = nullptr;
    BattleCoreNetworkReceiveCallback receive = nullptr;
    std::vector<SystemDialog::Box> boxes;
    Ref<OnlineMatchScreen> screen;
    Ref<OnlineMatchPanels> pages;
};

// The engine's fixed Bluetooth path answers session state 1 and finds nobody: the lobby searches,
// and nothing is queued.
TEST_F(OnlineMatchScreenTest, OverTheRealEngineTheFixedPathSearchesAndFindsNobody) {
    std::vector<int32_t> statuses;
    NetworkMatchClient::Start(nullptr, nullptr, [&](int32_t s) { statuses.push_back(s); });
    EXPECT_EQ(statuses, (std::vector<int32_t>{4}));
    pages->ShowPage(0, 0);
    screen->StartLobby();
    EXPECT_EQ(pages->get_CurrentPage(), 2);
    EXPECT_EQ(NetworkMatchClient::GetPathState(), 0);
    EXPECT_FALSE(NetworkMatchClient::IsConnected());
    int32_t flag = 5;
    EXPECT_EQ(NetworkMatchClient::ReceiveText(flag), "");
    EXPECT_EQ(flag, 0);
}

TEST_F(OnlineMatchScreenTest, StartLobbyAdvertisesThePlayerAndShowsTheSearchingWait) {
    UseFakeEngine();
    screen->StartLobby();
    EXPECT_EQ(pages->get_CurrentPage(), 2);
    EXPECT_EQ(pageLog(), (std::vector<std::string>{"enter 2 kind 0", "show 2"}));
    EXPECT_EQ(advertised, std::string(OnlineMatchNames::kDefaultName) +
                              std::string(NetworkMatchClient::kPathDataSeparator) + OnlineMatchNames::kDefaultId);
    EXPECT_EQ(fake->count("NetworkStart"), 1);

    session = 0;
    pages->ShowPage(0, 0);
    screen->RestartLobby();
    EXPECT_EQ(pages->get_CurrentPage(), 0);
}

TEST_F(OnlineMatchScreenTest, AnInvitationOnTheWaitingPageIsConfirmedOnceAndAnsweredEitherWay) {
    UseFakeEngine();
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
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
            EXPECT_EQ(pageLog()[pageLog().size() - 2], "enter 2 kind 1");
            EXPECT_EQ(fake->count("NetworkEndOperation"), 1);
        } else {
            EXPECT_EQ(pages->get_CurrentPage(), 0);
            EXPECT_FALSE(screen->InvitationPending);
            EXPECT_EQ(fake->names(), (std::vector<std::string>{"NetworkResetPaths", "NetworkDestroyManager"}));
        }
    }
}

TEST_F(OnlineMatchScreenTest, AnInvitationOnTheStartPageIsDropped) {
    UseFakeEngine();
    screen->StartLobby();
    pages->ShowPage(0, 0);
    Invite("Ann");
    EXPECT_FALSE(screen->InvitationPending);
    EXPECT_EQ(screen->PeerInvitation, "");
}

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
    pages->ShowPage(1, 0);
    status(1);
    EXPECT_TRUE(boxes.empty());
    pages->ShowPage(2, 0);
    status(1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, OnlineMatchNames::kLinkFailedMessage);
    const int managers = fake->count("NetworkCreateManager");
    boxes[0].onClose();
    EXPECT_EQ(pages->get_CurrentPage(), 0);
    EXPECT_EQ(fake->count("NetworkCreateManager"), managers + 1);
    EXPECT_TRUE(NetworkMatchClient::HasStatusHandler());
}

TEST_F(OnlineMatchScreenTest, ALostLinkIsToldOnceAndTheScreenStopsListening) {
    UseFakeEngine();
    screen->StartLobby();
    status(NetworkMatchClient::kLinkLostStatus);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, OnlineMatchNames::kLinkLostMessage);
    EXPECT_TRUE(screen->get_LinkLost());
    EXPECT_FALSE(NetworkMatchClient::HasStatusHandler());
}

TEST_F(OnlineMatchScreenTest, ShowingTheCurrentPageHidesItAndEntersItAgain) {
    pages->ShowPage(4, 0);
    pageLog().clear();
    pages->ShowPage(4, 2);
    EXPECT_EQ(pageLog(), (std::vector<std::string>{"hide 4", "enter 4 kind 2", "show 4"}));
    for (int i = 0; i < kPages; ++i) EXPECT_EQ(pages->get_Page(i)->gameObject().activeSelf(), i == 4) << i;
    pages->ShowPage(kPages, 0);
    for (int i = 0; i < kPages; ++i) EXPECT_FALSE(pages->get_Page(i)->gameObject().activeSelf()) << i;
}

TEST_F(OnlineMatchScreenTest, BackDoesNothingOnTheVersusPageAndElsewhereShowsTheStartPage) {
    pages->ShowPage(6, 0);
    screen->GoBack();
    EXPECT_EQ(pages->get_CurrentPage(), 6);
    for (const int page : {1, 2, 4, 5}) {
        pages->ShowPage(page, 0);
        screen->GoBack();
        EXPECT_EQ(pages->get_CurrentPage(), 0) << page;
    }
}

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
    tick(1, 0.2f);
    EXPECT_LT(pages->Group->alpha, 1.0f);
    tick(1, 0.2f);
    EXPECT_EQ(pages->Group->alpha, 1.0f);
    EXPECT_EQ(completed, 1) << "nothing more after showing";
}

}  // namespace
