// The versus link over a host's transport, chosen through BattleCoreNetworkSetPathKind: the
// manager sends and reads through the host's functions, the choice holds for one manager, and an
// incomplete transport is ignored.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "battle_core.h"

namespace {

// A transport that records what the engine sends and delivers what the test queues.
struct FakeTransport {
    // Returned by each update call: in these tests the link counts as connecting at 0 and as
    // connected at 1.
    int state = 0;
    std::vector<uint8_t> sent;
    std::vector<uint8_t> incoming;
    int updates = 0;
    int closes = 0;

    // The lambdas capture nothing, so they convert to plain C function pointers and reach the
    // object through the context. That is a bare pointer to this object, so the returned table is
    // valid only while the object stays alive at its address.
    BattleCoreNetworkTransport functions() {
        BattleCoreNetworkTransport t{};
        t.context = this;
        t.send = [](void* c, const void* bytes, int length) {
            auto& self = *static_cast<FakeTransport*>(c);
            self.sent.insert(self.sent.end(), static_cast<const uint8_t*>(bytes),
                             static_cast<const uint8_t*>(bytes) + length);
            return 1;
        };
        // Hands over at most capacity bytes and keeps the rest queued: six queued bytes read with
        // a capacity of 4 come as 4, then 2. With nothing queued it returns 0.
        t.receive = [](void* c, void* buffer, int capacity) {
            auto& self = *static_cast<FakeTransport*>(c);
            const int n = std::min<int>(capacity, static_cast<int>(self.incoming.size()));
            std::memcpy(buffer, self.incoming.data(), static_cast<size_t>(n));
            self.incoming.erase(self.incoming.begin(), self.incoming.begin() + n);
            return n;
        };
        t.update = [](void* c) {
            auto& self = *static_cast<FakeTransport*>(c);
            ++self.updates;
            return self.state;
        };
        t.close = [](void* c) { ++static_cast<FakeTransport*>(c)->closes; };
        return t;
    }
};

// The transport outlives the manager, which calls it until it is destroyed.
class NetworkPathKindTest : public ::testing::Test {
protected:
    // Destroys the manager while the transport member still exists, since gtest destroys the
    // fixture only after TearDown. The first case has already destroyed its manager, so a repeated
    // call must do no harm.
    void TearDown() override { BattleCoreNetworkDestroyManager(); }
    FakeTransport transport;
};

TEST_F(NetworkPathKindTest, TheManagerRunsOverTheHostsTransport) {
    const BattleCoreNetworkTransport functions = transport.functions();
    // The path must be chosen before the manager is created, as the choice applies to the next
    // one.
    BattleCoreNetworkSetPathKind(2, &functions);
    BattleCoreNetworkCreateManager();
    BattleCoreNetworkUpdate();
    EXPECT_EQ(transport.updates, 1);
    EXPECT_EQ(BattleCoreNetworkIsConnected(0), 0) << "still connecting";

    transport.state = 1;
    // The zero in the middle shows that the given length decides what is sent, not a terminator.
    const uint8_t text[] = {'a', 0, 'c'};
    BattleCoreNetworkSendFreeString(text, 3);
    // The third byte follows the payload length: 3 here, and 2 in the "ok" message queued below.
    EXPECT_EQ(transport.sent, (std::vector<uint8_t>{4, 0, 3, 0, 'a', 0, 'c'}));
    transport.incoming = {4, 0, 2, 0, 'o', 'k'};
    BattleCoreNetworkUpdate();
    EXPECT_EQ(BattleCoreNetworkIsConnected(0), 1);
    int flag = 0, size = 0;
    const void* bytes = BattleCoreNetworkReceiveFreeString(&flag, &size);
    // Both are ASSERTs, so memcmp never runs on a missing or shorter message.
    ASSERT_EQ(flag, 1);
    ASSERT_EQ(size, 2);
    EXPECT_EQ(std::memcmp(bytes, "ok", 2), 0);

    BattleCoreNetworkDestroyManager();
    EXPECT_EQ(transport.closes, 1);
}

// A host answering more bytes than the buffer holds, or a negative count, has delivered nothing.
TEST_F(NetworkPathKindTest, AReceiveAnswerOutsideTheBufferReadsNothing) {
    transport.state = 1;
    BattleCoreNetworkTransport functions = transport.functions();
    // Claims more than the buffer can hold without writing to it. The link must still report
    // connected afterwards, with nothing read.
    functions.receive = [](void*, void*, int capacity) { return capacity + 5; };
    BattleCoreNetworkSetPathKind(2, &functions);
    BattleCoreNetworkCreateManager();
    BattleCoreNetworkUpdate();
    EXPECT_EQ(BattleCoreNetworkIsConnected(0), 1);
    functions.receive = [](void*, void*, int) { return -7; };
    // The earlier choice was used up by the first manager, so the changed table has to be passed
    // again.
    BattleCoreNetworkSetPathKind(2, &functions);
    BattleCoreNetworkCreateManager();
    BattleCoreNetworkUpdate();
    // Starting at 5 makes it visible that both outs are set to 0.
    int flag = 5, size = 5;
    BattleCoreNetworkReceiveFreeString(&flag, &size);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(size, 0);
}

TEST_F(NetworkPathKindTest, TheChoiceHoldsForOneManagerAndAnIncompleteTransportIsIgnored) {
    // With state 1 a manager using this transport would report connected after one update, so the
    // 0 below shows that it was not used.
    transport.state = 1;
    const BattleCoreNetworkTransport functions = transport.functions();
    BattleCoreNetworkSetPathKind(2, &functions);
    BattleCoreNetworkCreateManager();
    BattleCoreNetworkCreateManager();  // the fixed path again
    BattleCoreNetworkUpdate();
    EXPECT_EQ(transport.updates, 0);
    EXPECT_EQ(BattleCoreNetworkIsConnected(0), 0);

    BattleCoreNetworkTransport incomplete = functions;
    // One missing function rules out the whole table: update is still set, yet its count stays 0.
    incomplete.receive = nullptr;
    BattleCoreNetworkSetPathKind(2, &incomplete);
    BattleCoreNetworkCreateManager();
    BattleCoreNetworkUpdate();
    EXPECT_EQ(transport.updates, 0);
    BattleCoreNetworkSetPathKind(2, nullptr);
    BattleCoreNetworkCreateManager();
    BattleCoreNetworkUpdate();
    EXPECT_EQ(transport.updates, 0);
}

}  // namespace
