// The online match client over the recording fake engine: the callbacks it hands over, the text and
// byte conversion in both directions, the packet limit, and what Close and Cancel reset.
#include "game/battle/versus/network_match_client.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/peer_text.h"
#include "game/battle/versus/online_match_screen.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/fake_battle_core.h"

namespace {

// Lets a test play both the engine and the peer. Hooks on the fake engine store the callbacks the
// client hands over and the bytes it sends, and return whatever the test has put in peerData and
// queued.
class NetworkMatchClientTest : public platform::testing::RuntimeTest {
protected:
    NetworkMatchClientTest() {
        // The started status is reported from inside the registration call, so a client that
        // stored its handler after registering would miss it. A null callback is kept but not
        // called.
        engine.on(&BattleCoreNetworkSetStatusCallback, [this](BattleCoreNetworkStatusCallback fn) {
            status = fn;
            // The engine reports a fresh manager as soon as the callback is in place.
            if (fn) fn(NetworkMatchClient::kStartedStatus);
        });
        engine.on(&BattleCoreNetworkSetContext,
                  [this](BattleCoreNetworkReceiveCallback fn) { receive = fn; });
        engine.on(&BattleCoreNetworkSetDataCallback,
                  [this](BattleCoreNetworkNotifyCallback fn) { notify = fn; });
        // The length marks the end of the data, not a terminator, and the bytes are copied so that
        // they can be checked after the client's buffer is gone.
        engine.on(&BattleCoreNetworkSetPathData, [this](const void* bytes, int length) {
            pathData.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
        });
        // The index is ignored, so each peer has the same data. The returned pointer refers to
        // peerData and holds until a test changes that string.
        engine.on(&BattleCoreNetworkGetPathData, [this](int, int* size) -> const void* {
            *size = static_cast<int>(peerData.size());
            return peerData.data();
        });
        engine.on(&BattleCoreNetworkSendFreeString, [this](const void* bytes, int length) {
            sent.emplace_back(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
        });
        // Reading does not empty the queue: repeated calls return the same text, with flag 1 while
        // there is any and 0 when it is empty.
        engine.on(&BattleCoreNetworkReceiveFreeString, [this](int* flag, int* size) -> const void* {
            *flag = queued.empty() ? 0 : 1;
            *size = static_cast<int>(queued.size());
            return queued.data();
        });
        // Agreement needs both sides: the request sent through the hook below and the peer's own,
        // which a test sets by hand.
        engine.on(&BattleCoreNetworkIsRematchAgreed, [this] { return peerRematch && asked ? 1 : 0; });
        engine.on(&BattleCoreNetworkSendRematch, [this] { asked = true; });
    }
    // The recording handlers capture this fixture while the client is static. Closing in the
    // destructor body drops them while the members they write to still exist.
    ~NetworkMatchClientTest() override { NetworkMatchClient::Close(); }

    void StartRecording() {
        NetworkMatchClient::Start([this](const std::string& text) { texts.push_back(text); },
                                  [this] { ++notifies; }, [this](int32_t s) { statuses.push_back(s); });
    }

    FakeBattleCore engine;
    BattleCoreNetworkStatusCallback status = nullptr;
    BattleCoreNetworkReceiveCallback receive = nullptr;
    BattleCoreNetworkNotifyCallback notify = nullptr;
    std::string pathData;
    std::string peerData;
    std::string queued;
    std::vector<std::string> sent;
    bool peerRematch = false;
    bool asked = false;
    std::vector<std::string> texts;
    std::vector<int32_t> statuses;
    int notifies = 0;
};

TEST_F(NetworkMatchClientTest, StartHearsStatusFourAndASecondStartHandsOverTheSameCallbacks) {
    StartRecording();
    // The status arrives during Start itself, before the call returns.
    EXPECT_EQ(statuses, (std::vector<int32_t>{4}));
    const auto first = std::make_tuple(status, receive, notify);
    ASSERT_TRUE(status && receive && notify);
    StartRecording();
    EXPECT_EQ(std::make_tuple(status, receive, notify), first);
    // The manager is created again on the second start, although the callbacks handed to the
    // engine stay the same.
    EXPECT_EQ(engine.count("NetworkCreateManager"), 2);
    receive("hi", 2);
    notify();
    // One entry after two starts shows that the new handlers replace the earlier ones instead of
    // being added to them.
    EXPECT_EQ(texts, (std::vector<std::string>{"hi"}));
    EXPECT_EQ(notifies, 1);
}

TEST_F(NetworkMatchClientTest, ANullStatusHandlerDropsTheStatuses) {
    NetworkMatchClient::Start(nullptr, nullptr, nullptr);
    NetworkMatchClient::set_OnStatus(nullptr);
    // The engine still holds the callbacks from Start, so calling them with no handler behind them
    // must do nothing.
    status(1);
    receive("x", 1);
    notify();
    EXPECT_FALSE(NetworkMatchClient::HasStatusHandler());
}

TEST_F(NetworkMatchClientTest, PeerNamesCrossAsUtf8BothWays) {
    StartRecording();
    ASSERT_TRUE(NetworkMatchClient::SetPathData("Zoë", "42"));
    // In UTF-8 the ë is the two bytes C3 AB. Name and id travel as one string with the separator
    // between them.
    EXPECT_EQ(pathData,
              std::string("Zo\xc3\xab") + std::string(NetworkMatchClient::kPathDataSeparator) + "42");
    peerData = "Zo\xc3\xab";
    EXPECT_EQ(NetworkMatchClient::GetPathData(0), "Zoë");
}

TEST_F(NetworkMatchClientTest, ATextOfAPacketsLengthOrMoreIsNotSent) {
    StartRecording();
    // The limit counts bytes: 1020 is refused outright, without sending a shortened text, and 1019
    // is the longest that goes out.
    EXPECT_FALSE(NetworkMatchClient::SendText(std::string(1020, 'a')));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(NetworkMatchClient::SendText(std::string(1019, 'a')));
    EXPECT_TRUE(NetworkMatchClient::SendText("é"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], "\xc3\xa9");
    // Each part would fit by itself, but joined they exceed 1100 bytes with the separator, so the
    // limit applies to the whole string.
    EXPECT_FALSE(NetworkMatchClient::SetPathData(std::string(1000, 'n'), std::string(100, 'i')));
}

// One queued text and what the client should make of it: the raw bytes from the peer, the flag the
// engine reports and the decoded result.
struct ReceivedCase {
    const char* name;
    std::string bytes;
    int32_t flag;
    std::string text;
};

class ReceiveTextTest : public NetworkMatchClientTest, public ::testing::WithParamInterface<ReceivedCase> {};

// A long peer text is cut below the packet limit at a character boundary; broken bytes become U+FFFD.
TEST_P(ReceiveTextTest, GivesTheQueuedTextDecoded) {
    StartRecording();
    queued = GetParam().bytes;
    // Starts at -1, a value the fake never reports, so a call that left the flag unwritten would
    // fail the check.
    int32_t flag = -1;
    EXPECT_EQ(NetworkMatchClient::ReceiveText(flag), GetParam().text);
    EXPECT_EQ(flag, GetParam().flag);
    EXPECT_LT(NetworkMatchClient::ReceiveText(flag).size(), NetworkMatchClient::kMaxTextBytes + 3);
}

// In the last case 1018 letters and the two-byte é make 1020 bytes. A cut at 1019 would split the
// é, so it is dropped whole and 1018 letters remain. The case names become part of the test names,
// for which GoogleTest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReceiveTextTest,
    ::testing::Values(ReceivedCase{"Nothing", "", 0, ""}, ReceivedCase{"Ascii", "ready", 1, "ready"},
                      ReceivedCase{"Invalid", "a\xff", 1, "a\xef\xbf\xbd"},
                      ReceivedCase{"CutAtACharacter", std::string(1018, 'a') + "\xc3\xa9" + "zz", 1,
                                   std::string(1018, 'a')}),
    [](const ::testing::TestParamInfo<ReceivedCase>& info) { return std::string(info.param.name); });

TEST_F(NetworkMatchClientTest, TheRematchIsAgreedOnlyOnceThePeersPacketHasCome) {
    StartRecording();
    EXPECT_FALSE(NetworkMatchClient::IsRematchAgreed());
    NetworkMatchClient::SendRematch();
    EXPECT_FALSE(NetworkMatchClient::IsRematchAgreed());
    // The request was already sent above, so the peer's side is the one condition still open;
    // setting it completes the agreement.
    peerRematch = true;
    EXPECT_TRUE(NetworkMatchClient::IsRematchAgreed());
}

TEST_F(NetworkMatchClientTest, CloseWithoutAScreenOnlyClearsTheHandlersAndDestroysTheManager) {
    StartRecording();
    // Forgets the calls made by Start, so the list below holds what Close alone asked of the
    // engine.
    engine.clear();
    NetworkMatchClient::Close();
    EXPECT_EQ(engine.names(), (std::vector<std::string>{"NetworkDestroyManager"}));
    EXPECT_FALSE(NetworkMatchClient::HasTextHandler() || NetworkMatchClient::HasNotifyHandler() ||
                 NetworkMatchClient::HasStatusHandler());
}

TEST_F(NetworkMatchClientTest, CloseAndCancelResetTheScreensMatchingState) {
    const platform::Ref<OnlineMatchScreen> screen =
        platform::GameObject::Create("Online")->AddComponent<OnlineMatchScreen>();
    // Close runs first, then Cancel. Each round starts the client again and gives the screen
    // non-default values, so a reset has something to undo.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        StartRecording();
        screen->PageOnEnter = 6;
        screen->InvitationPending = true;
        engine.clear();
        cancel ? NetworkMatchClient::Cancel() : NetworkMatchClient::Close();
        EXPECT_EQ(screen->PageOnEnter, 0);
        EXPECT_FALSE(screen->InvitationPending);
        EXPECT_FALSE(NetworkMatchClient::HasStatusHandler());
        // The two differ in their engine call: Cancel sends a cancel and leaves the manager, while
        // Close destroys the manager and sends no cancel.
        EXPECT_EQ(engine.count("NetworkCancel"), cancel ? 1 : 0);
        EXPECT_EQ(engine.count("NetworkDestroyManager"), cancel ? 0 : 1);
    }
}

// During the online battle a lost link reaches the screen, which stops listening.
TEST_F(NetworkMatchClientTest, TheScreenHearsTheLostLink) {
    const platform::Ref<OnlineMatchScreen> screen =
        platform::GameObject::Create("Online")->AddComponent<OnlineMatchScreen>();
    // Captures the screen's reference by value, so the handler does not depend on the local
    // variable.
    NetworkMatchClient::Start(nullptr, nullptr, [screen](int32_t s) { screen->OnLinkStatus(s); });
    status(1);
    EXPECT_FALSE(screen->get_LinkLost());
    status(NetworkMatchClient::kLinkLostStatus);
    EXPECT_TRUE(screen->get_LinkLost());
    // The handler is already gone when status returns, so it was dropped during the very call it
    // was serving.
    EXPECT_FALSE(NetworkMatchClient::HasStatusHandler());
}

TEST(PeerDialogTextTest, APeerTextWithControlsAndMarkupShowsCutAndClean) {
    std::string text = "\x01<b>Bob</b>\n";
    text += std::string(500, 'x');
    const std::string shown = PeerText::ForDisplay(text, PeerText::kDialogLength);
    // The control character and the line break each become a space and the tags vanish, which
    // leaves a space, Bob, a space and then the letters x.
    EXPECT_EQ(shown.substr(0, 7), " Bob xx");
    // 505 characters remain after the markup is removed, so the text is still long enough to be
    // cut to exactly the dialog's length.
    EXPECT_EQ(shown.size(), PeerText::kDialogLength);
}

}  // namespace
