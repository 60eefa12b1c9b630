/*
 * Runs the versus lobby against a fake battle engine, from the search for a peer to the start of
 * the battle, with the overlays and small components around it. Tests set what the engine would
 * report in the fixture's fields and then advance frames, and the screen and its network client
 * pick the change up while they are pumped. In the other direction, the tests call the receive and
 * status callbacks that the client registered. The client and the overlay host are reached through
 * static calls, so the fixture closes the client after each test. The peer text cases at the end
 * need neither engine nor screen.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/battle_setup_component.h"
#include "game/battle/battle_starter.h"
#include "game/battle/loading_spinner.h"
#include "game/battle/peer_text.h"
#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus_connection_watcher.h"
#include "game/battle/versus_match_screen.h"
#include "game/battle/versus_message_label.h"
#include "game/battle/versus_overlay_host.h"
#include "game/battle/versus_peer_list.h"
#include "game/battle/versus_peer_row.h"
#include "game/battle/versus_room_buttons.h"
#include "game/battle/versus_session_closer.h"
#include "game/battle/versus_setup_button.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_toolkit_types.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/fake_battle_core.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The engine's versus link as the lobby sees it: a session state, the devices found so far with
// their data, and the callbacks the client handed over.
class VersusLobbyTest : public platform::testing::RuntimeTest {
protected:
    // The handlers capture the fixture and read its fields at the time of the call, so a test only
    // has to change a field for the next engine call to see it.
    VersusLobbyTest() {
        platform::RegisterUiToolkitTypes(platform::TypeRegistry::instance());
        VersusPeerRow::RegisterType(platform::TypeRegistry::instance());
        VersusOverlayHost::RegisterType(platform::TypeRegistry::instance());
        engine.on(&BattleCoreNetworkGetSessionState, [this] { return session; });
        // The path state is the number of devices found, and it bounds the index passed to the
        // path data handler below, where at() throws for an index beyond it.
        engine.on(&BattleCoreNetworkGetPathState, [this] { return static_cast<int>(devices.size()); });
        // The pointer leads into the string held in devices, so it is good only until the test
        // changes that list. The length travels separately through size, which lets the data hold
        // arbitrary bytes.
        engine.on(&BattleCoreNetworkGetPathData, [this](int index, int* size) -> const void* {
            const std::string& data = devices.at(static_cast<std::size_t>(index));
            *size = static_cast<int>(data.size());
            return data.data();
        });
        engine.on(&BattleCoreNetworkIsConnected, [this](int) { return connected ? 1 : 0; });
        engine.on(&BattleCoreNetworkSetStatusCallback,
                  [this](BattleCoreNetworkStatusCallback fn) { status = fn; });
        engine.on(&BattleCoreNetworkSetPathData, [this](const void* bytes, int length) {
            advertised.emplace_back(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
        });
        engine.on(&BattleCoreNetworkSetContext,
                  [this](BattleCoreNetworkReceiveCallback fn) { receive = fn; });

        screen = GameObject::Create("VersusScreen")->AddComponent<VersusMatchScreen>();
        // One panel for each state from 0 up to and including kClosed, so that a panel's index
        // equals its state. Stopping one short would leave the closed state without a panel.
        for (int i = 0; i <= VersusMatchScreen::kClosed; ++i)
            screen->StatePanels.push_back(GameObject::Create("Panel" + std::to_string(i)));
        const Ref<GameObject> list = GameObject::Create("PeerList");
        peers = list->AddComponent<VersusPeerList>();
        peers->Content = GameObject::Create("Content")->AddComponent<platform::RectTransform>();
        // The width of 300 is there to be kept: the list may change only the height as rows come
        // and go, and a later test checks both.
        peers->Content->setSizeDelta({300.0f, 0.0f});
        rowPrefab = GameObject::Create("Row");
        const Ref<platform::Text> rowLabel = rowPrefab->AddComponent<platform::Text>();
        rowPrefab->AddComponent<VersusPeerRow>()->Label = rowLabel;
        // The template is switched off so that it does not act as a row itself.
        rowPrefab->SetActive(false);
        peers->RowPrefab = rowPrefab;
        screen->PeerList = peers;
        const Ref<GameObject> label = GameObject::Create("Message");
        screen->MessageLabel = label->AddComponent<VersusMessageLabel>();
        screen->MessageLabel->Label = label->AddComponent<platform::Text>();
        screen->Starter = GameObject::Create("Starter")->AddComponent<BattleStarter>();
    }
    // This body runs before the members are destroyed, so whatever the client calls while closing
    // still finds the fake engine and its handlers alive.
    ~VersusLobbyTest() override { NetworkMatchClient::Close(); }

    // The cast drops a part frame, so the time passed can be slightly short of the request. Tests
    // around a limit keep a margin for this, such as 29 and then 1.5 more seconds around a limit
    // of 30.
    void Seconds(float seconds) { tick(static_cast<int>(seconds / kFrame)); }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const Ref<GameObject>& row : peers->Rows)
            texts.push_back(row->GetComponent<VersusPeerRow>()->Label->text());
        return texts;
    }
    // Matching started, with the session ready.
    void Matching() {
        // The session has to be ready before StartMatching, since with state 0 the screen stays
        // idle and only the client is started.
        session = 1;
        screen->StartMatching();
        ASSERT_EQ(screen->State, VersusMatchScreen::kMatching);
    }

    FakeBattleCore engine;
    int session = 0;
    std::vector<std::string> devices;
    std::vector<std::string> advertised;
    bool connected = false;
    // Both callbacks stay null until the client registers them, so a test must start matching or
    // the client before it calls them.
    BattleCoreNetworkStatusCallback status = nullptr;
    BattleCoreNetworkReceiveCallback receive = nullptr;
    Ref<VersusMatchScreen> screen;
    Ref<VersusPeerList> peers;
    Ref<GameObject> rowPrefab;
};

TEST_F(VersusLobbyTest, StartMatchingWithAReadySessionAdvertisesThePlayerAndMatches) {
    Matching();
    // The screen is still matching here. PendingState names the state it will enter once a device
    // turns up.
    EXPECT_EQ(screen->PendingState, VersusMatchScreen::kFound);
    EXPECT_EQ(engine.count("NetworkStart"), 1);
    EXPECT_EQ(advertised, (std::vector<std::string>{"Player\nPlayer"}));
    ASSERT_NE(status, nullptr);
}

TEST_F(VersusLobbyTest, StartMatchingWithoutAReadySessionOnlyStartsTheClient) {
    session = 0;
    screen->StartMatching();
    EXPECT_EQ(screen->State, VersusMatchScreen::kIdle);
    EXPECT_EQ(screen->PendingState, VersusMatchScreen::kIdle);
    EXPECT_EQ(engine.count("NetworkCreateManager"), 1);
    EXPECT_EQ(engine.count("NetworkStart"), 0);
    // The client is already listening although matching has not begun: the manager exists and the
    // status handler is set, but the network itself was not started.
    EXPECT_TRUE(NetworkMatchClient::HasStatusHandler());
}

TEST_F(VersusLobbyTest, EachStateShowsItsOwnPanelOnly) {
    // The last round returns to 0, which shows that panel 8 is switched off again and that the
    // idle panel is not a special case. Every panel is checked in each round, so a second visible
    // one would fail.
    for (const int32_t state : {1, 4, 8, 0}) {
        screen->SetState(state);
        for (std::size_t i = 0; i < screen->StatePanels.size(); ++i)
            EXPECT_EQ(screen->StatePanels[i]->activeSelf(), static_cast<int32_t>(i) == state)
                << state << " " << i;
    }
    screen->SetState(VersusMatchScreen::kAccepted);
    screen->Back();
    EXPECT_EQ(screen->State, VersusMatchScreen::kIdle);
    EXPECT_EQ(screen->PreviousState, VersusMatchScreen::kAccepted);
}

TEST_F(VersusLobbyTest, AFoundDeviceListsItsRowAndStopsTheTimeout) {
    Matching();
    // Frames without a device leave the state alone, so the change after the next two frames can
    // only come from the new device.
    tick(3);
    EXPECT_EQ(screen->State, VersusMatchScreen::kMatching);
    devices = {"Ann\nhello"};
    tick(2);
    EXPECT_EQ(screen->State, VersusMatchScreen::kFound);
    // The line break of the peer's data is shown as a space.
    EXPECT_EQ(RowTexts(), std::vector<std::string>{"Ann hello"});
    EXPECT_EQ(peers->Rows[0]->GetComponent<VersusPeerRow>()->Index, 0);
    // Forty seconds is past the thirty-second limit, so a timeout still running after the device
    // was found would show here.
    Seconds(40.0f);
    EXPECT_EQ(screen->State, VersusMatchScreen::kFound);
}

TEST_F(VersusLobbyTest, ThirtySecondsOfGameTimeWithoutADeviceTimeOut) {
    Matching();
    Seconds(29.0f);
    EXPECT_EQ(screen->State, VersusMatchScreen::kMatching);
    // This brings the total to about 30.5 seconds, just over the limit.
    Seconds(1.5f);
    EXPECT_EQ(screen->State, VersusMatchScreen::kTimedOut);
    // The path wait stopped with it: a device found later changes nothing.
    devices = {"late"};
    tick(4);
    EXPECT_EQ(screen->State, VersusMatchScreen::kTimedOut);
    EXPECT_TRUE(peers->Rows.empty());
}

TEST_F(VersusLobbyTest, RowsFollowTheDevicesAndAFreshFoundStateRebuildsThem) {
    devices = {"a", "b"};
    screen->SetState(VersusMatchScreen::kFound);
    EXPECT_EQ(peers->Rows.size(), 2u);
    devices.push_back("c");
    // The list is not told about the new device. It has to notice the larger count by itself as
    // time passes.
    Seconds(2.0f);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"a", "b", "c"}));
    // Three rows come to 324, which is 108 for each, while the width keeps the value from the
    // set-up.
    EXPECT_EQ(peers->Content->sizeDelta().y, 324.0f);
    EXPECT_EQ(peers->Content->sizeDelta().x, 300.0f);
    const Ref<GameObject> first = peers->Rows[0];
    // Entering the found state again throws the old rows away and builds new ones. The frame after
    // it lets the destruction take place, and only then does the reference to the old first row
    // test false.
    screen->SetState(VersusMatchScreen::kFound);
    tick();
    EXPECT_FALSE(first);
    EXPECT_EQ(peers->Rows.size(), 3u);
    // The height is worked out afresh. If the rebuild added to the old value, it would be 648.
    EXPECT_EQ(peers->Content->sizeDelta().y, 324.0f);
}

TEST_F(VersusLobbyTest, APeerRowShowsBrokenOrLongDataAsShortText) {
    // The first two bytes are not valid UTF-8, and the 100 letters after them make the text longer
    // than a row may show.
    devices = {std::string("\xff\xfe") + std::string(100, 'x')};
    screen->SetState(VersusMatchScreen::kFound);
    ASSERT_EQ(peers->Rows.size(), 1u);
    const std::string shown = RowTexts()[0];
    // A search from the end limited to position 0 matches only at the start, so this asks whether
    // the text begins with two replacement characters.
    EXPECT_EQ(shown.rfind("\xEF\xBF\xBD\xEF\xBF\xBD", 0), 0u);
    // The limit counts characters and not bytes. Each replacement character takes three bytes but
    // uses up one place, so two of them give 6 bytes and leave kRowLength - 2 places for the
    // one-byte letters.
    EXPECT_EQ(shown.size(), 2 * 3 + (PeerText::kRowLength - 2));
}

TEST_F(VersusLobbyTest, ASecondTextWhileShowingTheFirstIsIgnored) {
    Matching();
    ASSERT_NE(receive, nullptr);
    const std::string first = "good game";
    receive(first.data(), static_cast<int>(first.size()));
    EXPECT_EQ(screen->State, VersusMatchScreen::kMessage);
    EXPECT_EQ(screen->MessageLabel->Label->text(), first + VersusMessageLabel::kSuffix);
    const std::string second = "again";
    receive(second.data(), static_cast<int>(second.size()));
    // Both the stored message and the label are checked, since changing one without the other
    // would leave the screen showing a text it does not hold.
    EXPECT_EQ(screen->Message, first);
    EXPECT_EQ(screen->MessageLabel->Label->text(), first + VersusMessageLabel::kSuffix);
}

TEST_F(VersusLobbyTest, FinishingTheOperationTwiceEndsItOnce) {
    screen->FinishOperation();
    screen->FinishOperation();
    // The second call must not reach the engine, while the screen stays in the operation state
    // that the first call led to.
    EXPECT_EQ(engine.count("NetworkEndOperation"), 1);
    EXPECT_EQ(screen->State, VersusMatchScreen::kOperation);
}

// One report of the link status: the state the screen is put in, the status the engine reports,
// the state expected afterwards, and whether the client's manager is destroyed as a result.
struct StatusCase {
    int32_t state;
    int32_t status;
    int32_t expected;
    bool closes;
};

class VersusStatusTest : public VersusLobbyTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(VersusStatusTest, OnlyTheOperationStateAnswersTheLinkStatus) {
    const StatusCase& c = GetParam();
    Matching();
    // The state is set directly, without the steps that normally lead to it. Clearing the engine's
    // record afterwards makes the count below cover only what the status caused.
    screen->SetState(c.state);
    engine.clear();
    status(c.status);
    // A close asked for from the engine's callback takes effect with the next pump.
    tick();
    EXPECT_EQ(screen->State, c.expected);
    EXPECT_EQ(engine.count("NetworkDestroyManager"), c.closes ? 1 : 0);
}

// In state 6, status 1 leads to state 4 and keeps the manager, status 2 leads to 8 and destroys
// it, and status 3 changes nothing. States 1 and 5 stay as they are even for status 2, the one
// that closes in state 6.
INSTANTIATE_TEST_SUITE_P(Statuses, VersusStatusTest,
                         ::testing::Values(StatusCase{6, 1, 4, false}, StatusCase{6, 2, 8, true},
                                           StatusCase{6, 3, 6, false}, StatusCase{1, 1, 1, false},
                                           StatusCase{1, 2, 1, false}, StatusCase{5, 2, 5, false}));

// The engine reports the status from inside its manager's update: the manager must outlive the call.
TEST_F(VersusLobbyTest, AClosingStatusDeletesTheManagerOnlyAfterTheEnginesCall) {
    Matching();
    screen->SetState(VersusMatchScreen::kOperation);
    // The start value of -1 cannot be a count, so the check for 0 also proves that the update
    // handler ran to its end.
    int deletedDuringUpdate = -1;
    bool report = true;
    engine.on(&BattleCoreNetworkUpdate, [&] {
        if (!report) return;
        // Cleared before the status is reported, so that later updates, or one made from within
        // the report, do not report it again.
        report = false;
        status(2);
        deletedDuringUpdate = engine.count("NetworkDestroyManager");
    });
    tick();
    EXPECT_EQ(screen->State, VersusMatchScreen::kClosed);
    EXPECT_EQ(deletedDuringUpdate, 0);
    EXPECT_EQ(engine.count("NetworkDestroyManager"), 1);
}

// The engine calls the client through C pointers: a handler's error must stop at the client.
TEST_F(VersusLobbyTest, AFailingHandlerDoesNotReachTheEngine) {
    // The handlers are passed in the order text, notify and status. Each throws, so whichever one
    // a callback reaches has an error to be stopped.
    NetworkMatchClient::Start([](const std::string&) { throw std::runtime_error("text"); },
                              [] { throw std::runtime_error("notify"); },
                              [](int32_t) { throw std::runtime_error("status"); });
    ASSERT_NE(receive, nullptr);
    ASSERT_NE(status, nullptr);
    const std::string text = "hi";
    EXPECT_NO_THROW(receive(text.data(), static_cast<int>(text.size())));
    EXPECT_NO_THROW(status(1));
    // A null pointer with a negative length cannot be turned into a text, and this too must end
    // inside the client.
    EXPECT_NO_THROW(receive(nullptr, -5));
}

TEST_F(VersusLobbyTest, TheBattleStartsOnceWhenTheLinkIsUp) {
    int starts = 0;
    screen->Starter->set_OnStart([&](const BattleStarter::Settings&) { ++starts; });
    // With the link down the starter keeps waiting. After that, three frames with the link up give
    // one start, so the start is remembered and not repeated each frame.
    tick(2);
    EXPECT_EQ(starts, 0);
    connected = true;
    tick(3);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(screen->BattleStarted);
    // The link is pumped on every frame, before and after it comes up: 2 frames and then 3 make at
    // least 5 updates.
    EXPECT_GE(engine.count("NetworkUpdate"), 5);
}

TEST_F(VersusLobbyTest, CancelMakesTheOverlayHostOnceAndClosesTheClient) {
    const Ref<GameObject> hostPrefab = GameObject::Create("HostPrefab");
    // Switched off before the component is added, so that the template's own host does not wake
    // and take the place of the one Cancel has to make.
    hostPrefab->SetActive(false);
    hostPrefab->AddComponent<VersusOverlayHost>();
    screen->HostPrefab = hostPrefab;
    Matching();
    screen->Cancel();
    EXPECT_EQ(screen->State, VersusMatchScreen::kIdle);
    EXPECT_EQ(engine.count("NetworkDestroyManager"), 1);
    EXPECT_FALSE(NetworkMatchClient::HasStatusHandler());
    const Ref<VersusOverlayHost> host = VersusOverlayHost::get_Instance();
    ASSERT_TRUE(host);
    // The second Cancel runs with the client already closed and a host already there, and it must
    // reuse that host.
    screen->Cancel();
    EXPECT_EQ(VersusOverlayHost::get_Instance(), host);
    EXPECT_EQ(platform::Object::FindObjectsOfType<VersusOverlayHost>().size(), 1u);
}

// Adds a live overlay host to the lobby. It wakes in the constructor and so is already the
// instance when a test begins. The overlay prefabs are inactive templates and not children of the
// host, so Children counts only what the host itself put up.
class VersusOverlayHostTest : public VersusLobbyTest {
protected:
    VersusOverlayHostTest() {
        for (const char* name : {"Notify", "Waiting", "Rematch"}) {
            prefabs[name] = GameObject::Create(name);
            prefabs[name]->SetActive(false);
        }
        host = GameObject::Create("Host")->AddComponent<VersusOverlayHost>();
        host->NotifyPrefab = prefabs["Notify"];
        host->WaitingPrefab = prefabs["Waiting"];
        host->RematchPrefab = prefabs["Rematch"];
    }
    int Children() const { return host->transform().childCount(); }

    std::map<std::string, Ref<GameObject>> prefabs;
    Ref<VersusOverlayHost> host;
};

TEST_F(VersusOverlayHostTest, ASecondHostRemovesItselfAndTheFirstStays) {
    const Ref<VersusOverlayHost> second = GameObject::Create("Host2")->AddComponent<VersusOverlayHost>();
    // The extra host goes away at the end of a frame, so its reference is checked only after a
    // tick.
    tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(VersusOverlayHost::get_Instance(), host);
}

TEST_F(VersusOverlayHostTest, OverlaysAppearUnderTheHost) {
    // Status 4 is not the notify status, so nothing appears.
    host->OnStatus(4);
    EXPECT_EQ(Children(), 0);
    host->OnStatus(VersusOverlayHost::kNotifyStatus);
    EXPECT_EQ(Children(), 1);
    VersusOverlayHost::ShowWaitingOnceOnInstance();
    VersusOverlayHost::ShowWaitingOnceOnInstance();
    // One notify overlay and one waiting overlay. The second request for the waiting overlay finds
    // the first and adds none, otherwise this would be 3.
    EXPECT_EQ(Children(), 2);
    ASSERT_TRUE(host->WaitingOverlay);
    host->ShowRematchOverlay();
    // A copy of the reference is kept because hiding clears the host's own field. The copy shows
    // that the object was really destroyed and not just forgotten.
    const Ref<GameObject> rematch = host->RematchOverlay;
    ASSERT_TRUE(rematch);
    host->HideRematchOverlay();
    tick();
    EXPECT_FALSE(rematch);
    EXPECT_FALSE(host->RematchOverlay);
}

TEST_F(VersusOverlayHostTest, TheRematchButtonAsksOnceAndShowsTheOverlay) {
    const Ref<VersusRoomButtons> buttons = GameObject::Create("Room")->AddComponent<VersusRoomButtons>();
    buttons->Rematch();
    tick();
    EXPECT_EQ(engine.count("NetworkSendRematch"), 1);
    EXPECT_TRUE(host->RematchOverlay);
    // The buttons remove themselves after the request, which is what keeps a player from asking
    // twice.
    EXPECT_FALSE(buttons);
}

TEST_F(VersusLobbyTest, SmallLobbyComponents) {
    // The session closer acts once.
    NetworkMatchClient::Start([](const std::string&) {}, [] {}, [](int32_t) {});
    const Ref<VersusSessionCloser> closer = GameObject::Create("Closer")->AddComponent<VersusSessionCloser>();
    closer->Close();
    EXPECT_FALSE(NetworkMatchClient::HasTextHandler());
    EXPECT_FALSE(NetworkMatchClient::HasNotifyHandler());
    // Only the text and notify handlers are dropped. The status handler stays, so the client can
    // still hear how the link ends.
    EXPECT_TRUE(NetworkMatchClient::HasStatusHandler());
    // Called before the frame ends, while the closer still exists, so the repeated call has to be
    // harmless by itself.
    closer->Close();
    tick();
    EXPECT_FALSE(closer);

    // The set-up button stores its value at its 1-based index.
    const Ref<GameObject> target = GameObject::Create("Setup");
    const Ref<BattleSetupComponent> setup = target->AddComponent<BattleSetupComponent>();
    const Ref<VersusSetupButton> button = GameObject::Create("Button")->AddComponent<VersusSetupButton>();
    button->Target = target;
    // Index 3 means the third setting, which is slot 2 of the zero-based list read below.
    button->Index = 3;
    button->Value = 42;
    button->Use();
    EXPECT_EQ(setup->get_Settings()[2], 42);
    // Index 0 lies before the first setting and would come out as slot -1. The first slot must
    // keep its 0.
    button->Index = 0;
    button->Use();
    EXPECT_EQ(setup->get_Settings()[0], 0);

    // The watcher leaves a link that is down once.
    connected = false;
    const Ref<VersusConnectionWatcher> watcher =
        GameObject::Create("Watcher")->AddComponent<VersusConnectionWatcher>();
    // Two frames with the link down give one disconnect, because the watcher removes itself after
    // the first.
    tick(2);
    EXPECT_EQ(engine.count("NetworkDisconnect"), 1);
    EXPECT_FALSE(watcher);

    // The spinner turns 5 degrees clockwise a frame, whatever the frame's length.
    const Ref<GameObject> spun = GameObject::Create("Spun");
    const Ref<LoadingSpinner> spinner = GameObject::Create("Spinner")->AddComponent<LoadingSpinner>();
    spinner->Target = platform::Ref<platform::Transform>(&spun->transform());
    tick(3);
    // Three frames of 5 degrees make 15 clockwise, a negative turn about z, and the angle is read
    // back in the range from 0 to 360: 360 - 15 = 345.
    EXPECT_NEAR(spun->transform().localEulerAngles().z, 345.0f, 1e-3);
}

// Raw bytes from a peer, the most characters to show, and the text expected. The name only labels
// the case in the test's output.
struct PeerTextCase {
    const char* name;
    std::string bytes;
    std::size_t length;
    std::string shown;
};

class PeerTextTest : public ::testing::TestWithParam<PeerTextCase> {};

TEST_P(PeerTextTest, PeerTextIsShownAsShortPlainText) {
    EXPECT_EQ(PeerText::ForDisplay(GetParam().bytes, GetParam().length), GetParam().shown);
}

// A control character becomes one space, even when it takes two bytes as in the c1 case. Tags are
// removed and do not count towards the length, so the markup case keeps all of "Bob" within 10
// although its input is longer. In "a<b>c<d" the tag goes as a whole, while the unmatched bracket
// is dropped alone and the letter after it stays, which gives "acd".
INSTANTIATE_TEST_SUITE_P(
    Texts, PeerTextTest,
    ::testing::Values(PeerTextCase{"plain", "Ann", 10, "Ann"}, PeerTextCase{"cut", "abcdef", 4, "abcd"},
                      PeerTextCase{"controls", "a\nb\tc\x7f", 10, "a b c "},
                      PeerTextCase{"c1 control", "a\xc2\x85z", 10, "a z"},
                      PeerTextCase{"broken byte", "a\xffz", 10, "a\xEF\xBF\xBDz"},
                      PeerTextCase{"cut by characters", "\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9"},
                      PeerTextCase{"empty", "", 5, ""},
                      PeerTextCase{"markup", "<color=red>Bo</color>b", 10, "Bob"},
                      PeerTextCase{"stray brackets", "a<b>c<d", 10, "acd"},
                      PeerTextCase{"lone close", "1>2", 10, "12"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "cut by
        // characters" becomes "cut_by_characters". The names must also differ from one another.
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
