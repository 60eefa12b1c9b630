// The packet session over the in-memory pair and the fixed path: frame cutting, sends, taking by
// type, pass-throughs and the guards against a misbehaving peer.
#include "versus/network_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "versus/byte_block_packet.h"
#include "versus/network_bluetooth_path.h"
#include "versus/network_memory_link.h"
#include "versus/packet_factory.h"
#include "versus/sync_packet.h"
#include "versus/value_packet.h"
#include "versus_wire.h"

namespace {

namespace wire = versus_wire;

// Keeps what the session cut from the stream, for types that never reach the queue as well.
struct FactoryCall {
    uint16_t type;
    uint16_t length;
};

// A session on end 0 of a memory pair whose factory records what it is given.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkPathConfig config;
        config.kinds = {NetworkPathConfig::kMemory};
        config.memoryLink = link;
        session.Setup(config);
        // Notes the call and then lets the real factory build the packet, so that queueing and
        // taking work as usual.
        session.SetPacketFactory([this](const uint8_t* payload, uint16_t length, uint16_t type) {
            calls.push_back({type, length});
            return PacketFactory::create(payload, length, type);
        });
    }
    // Puts raw bytes in front of end 0 without a second session, so a case can send partial or
    // invalid frames.
    void peerSends(const std::vector<uint8_t>& bytes) { link->inject(0, bytes.data(), bytes.size()); }

    // Shared with the session, so a case can still inspect the link after the session has closed
    // it.
    std::shared_ptr<NetworkMemoryLink> link = std::make_shared<NetworkMemoryLink>();
    NetworkSession session;
    std::vector<FactoryCall> calls;
};

TEST_F(SessionTest, TwoFramesInOneReadAreBothCut) {
    peerSends(wire::join({wire::frame(6, wire::value(1)), wire::frame(5, wire::value(2))}));
    EXPECT_TRUE(session.Pump());
    // One read brought both frames, so the session must go on cutting until no whole frame is left
    // in its buffer.
    EXPECT_EQ(link->reads[0], 1u);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].type, 6);
    EXPECT_EQ(calls[1].type, 5);
}

TEST_F(SessionTest, AFrameSplitAcrossReadsIsCutAfterTheLastPart) {
    const std::vector<uint8_t> bytes = wire::frame(3, wire::sync(0, 2));
    // The frame has 4 header bytes and 8 of payload. The first 5 hold the header and one payload
    // byte, so the length is known but the frame must wait; that is no error, and Pump() stays
    // true.
    peerSends({bytes.begin(), bytes.begin() + 5});
    EXPECT_TRUE(session.Pump());
    EXPECT_TRUE(calls.empty());
    peerSends({bytes.begin() + 5, bytes.end()});
    EXPECT_TRUE(session.Pump());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].length, 8);
}

TEST_F(SessionTest, ReadsCutAnywhereGiveTheSameFrames) {
    const std::vector<uint8_t> bytes = wire::join(
        {wire::frame(1, wire::keys(0, 4, {1, 2})), wire::frame(4, {}), wire::frame(3, wire::sync(0, 1))});
    // Tries each read size from one byte to the whole stream. At one byte per read, a single
    // Pump() must still read on until all three frames are cut.
    for (size_t chunk = 1; chunk <= bytes.size(); ++chunk) {
        calls.clear();
        link->readChunk[0] = chunk;
        peerSends(bytes);
        EXPECT_TRUE(session.Pump());
        ASSERT_EQ(calls.size(), 3u) << chunk;
        EXPECT_EQ(calls[1].type, 4);
        EXPECT_EQ(calls[1].length, 0) << "a frame with L = 0 reaches the factory with length 0";
    }
}

TEST_F(SessionTest, SendWritesOneFrameUpToTheLargestPayload) {
    // 1019 payload bytes and the 4-byte header make 1023, the largest frame. One byte more is
    // refused before anything is written, so the peer never sees part of it.
    const std::vector<uint8_t> text(1019, 'x');
    EXPECT_TRUE(session.Send(FreeStringPacket(text.data(), 1019)));
    EXPECT_EQ(link->pending(1), 1023u);
    EXPECT_EQ(session.sendCount(), 1);

    const std::vector<uint8_t> tooLong(1020, 'x');
    EXPECT_FALSE(session.Send(FreeStringPacket(tooLong.data(), 1020)));
    EXPECT_EQ(link->pending(1), 1023u);
    EXPECT_EQ(session.sendCount(), 1) << "the counts do not change";
}

TEST_F(SessionTest, ARefusedFrameMarksTheSendCountForGood) {
    link->refuseSends[0] = true;
    // Send() returns true although the path refused the frame, so its result does not show a
    // failed write. The send count does: it turns to -1 and later successes do not restore it.
    EXPECT_TRUE(session.Send(RematchInfoPacket(0)));
    EXPECT_EQ(session.sendCount(), -1);
    link->refuseSends[0] = false;
    EXPECT_TRUE(session.Send(RematchInfoPacket(0)));
    EXPECT_EQ(session.sendCount(), -1);
}

TEST_F(SessionTest, TakePacketTakesTheOldestOfItsTypeAndKeepsTheOrder) {
    peerSends(wire::join({wire::frame(1, wire::keys(0, 0, {})), wire::frame(3, wire::sync(0, 1)),
                          wire::frame(1, wire::keys(0, 0, {})), wire::frame(3, wire::sync(0, 2))}));
    session.Pump();
    // The queue starts with a key packet, which is passed over and left in place: taking sync 1
    // leaves three packets, with sync 2 behind both key packets.
    const auto taken = std::static_pointer_cast<SyncPacket>(session.TakePacket(3));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->syncId(), 1);
    EXPECT_EQ(session.queuedPackets(), 3u);
    EXPECT_NE(session.TakePacket(1), nullptr);
    EXPECT_NE(session.TakePacket(1), nullptr);
    EXPECT_EQ(std::static_pointer_cast<SyncPacket>(session.TakePacket(3))->syncId(), 2);
    EXPECT_EQ(session.TakePacket(3), nullptr);
}

TEST_F(SessionTest, UnknownTypesAreConsumedAndDropped) {
    peerSends(
        wire::join({wire::frame(8, wire::value(1)), wire::frame(0, {}), wire::frame(6, wire::value(3))}));
    session.Pump();
    // Types 8 and 0 yield no packet, but their bytes are still used up, or the frame of type 6
    // after them would be cut at the wrong place.
    EXPECT_EQ(session.queuedPackets(), 1u);
}

// A frame of 1020 or more payload bytes, which no correct peer sends, drops the link.
TEST_F(SessionTest, AnOversizedFrameIsAProtocolError) {
    // The header states 1020 bytes while the payload given is four. The error must come from the
    // stated length at once, without waiting for the rest.
    peerSends(wire::frame(4, std::vector<uint8_t>(4, 0), 1020));
    EXPECT_FALSE(session.Pump());
    EXPECT_TRUE(session.protocolError());
    EXPECT_TRUE(session.IsDisconnected());
    EXPECT_FALSE(session.IsConnected());
    EXPECT_TRUE(link->dropped);
}

// Packets nobody takes every update are bounded per type; key and sync packets are not.
TEST_F(SessionTest, UntakenPacketsAreBoundedPerTypeKeepingTheNewest) {
    for (int i = 0; i < 100; ++i) peerSends(wire::frame(6, wire::value(i)));
    for (int i = 0; i < 100; ++i) peerSends(wire::frame(3, wire::sync(0, 1)));
    session.Pump();
    // Type 6 is cut down to its limit, while all 100 sync packets stay: losing one of those would
    // lose a sync point.
    EXPECT_EQ(session.queuedPackets(), NetworkSession::kMaxQueuedPerType + 100);
    const auto oldest = std::static_pointer_cast<KeepAliveInfoPacket>(session.TakePacket(6));
    // The values run from 0 to 99. With a limit of n the newest n remain, so the oldest left is
    // 100 - n.
    EXPECT_EQ(oldest->value(), 100 - static_cast<int>(NetworkSession::kMaxQueuedPerType));
}

TEST_F(SessionTest, APumpReadsABoundedAmount) {
    const std::vector<uint8_t> one = wire::frame(3, wire::sync(0, 1));
    // About twice what one pump may read, so bytes must be left over when it returns.
    const size_t frames = 2 * NetworkSession::kMaxReadPerPump / one.size();
    for (size_t i = 0; i < frames; ++i) peerSends(one);
    session.Pump();
    EXPECT_GT(link->pending(0), 0u);
    // The limit may be passed by the last read, so one frame buffer is allowed on top of it.
    EXPECT_LE(calls.size() * one.size(), NetworkSession::kMaxReadPerPump + NetworkSession::kFrameSize);
}

TEST_F(SessionTest, ALostLinkPumpsFalseAndKeepsItsBytes) {
    const std::vector<uint8_t> bytes = wire::frame(3, wire::sync(0, 2));
    // Three bytes are less than the 4-byte header, so the first pump can cut nothing and the link
    // is lost in the middle of a frame.
    peerSends({bytes.begin(), bytes.begin() + 3});
    session.Pump();
    link->dropped = true;
    EXPECT_FALSE(session.Pump());
    EXPECT_TRUE(session.IsDisconnected());
}

TEST_F(SessionTest, CloseLeavesASessionWithoutPaths) {
    session.Close();
    EXPECT_TRUE(link->dropped);
    EXPECT_EQ(session.pathCount(), 0u);
    // With no paths there is nothing to fail, so Pump() and Send() return true. Neither result
    // shows that a peer is there.
    EXPECT_TRUE(session.Pump());
    EXPECT_TRUE(session.Send(RematchInfoPacket(0)));
}

TEST(SessionWithoutPaths, AnswersTheDefaults) {
    NetworkSession session;
    EXPECT_TRUE(session.Pump());
    EXPECT_FALSE(session.IsConnected());
    EXPECT_TRUE(session.IsDisconnected());
    EXPECT_EQ(session.GetErrorCode(), -1);
    EXPECT_EQ(session.GetState(), 0);
    EXPECT_EQ(session.GetSessionState(), 0);
    // Nonzero at first, to show that both outputs are written. The pointer is not null even though
    // there is no data.
    int32_t flag = 5, size = 5;
    EXPECT_NE(session.PollData(&flag, &size), nullptr);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(size, 0);
}

// Counts the calls, to show the fixed path is never read.
class CountingBluetoothPath final : public ORVO::LobbylessPath {
public:
    bool IsConnected() override { return inner.IsConnected(); }
    bool IsDisconnected() override { return inner.IsDisconnected(); }
    bool Send(const uint8_t* b, uint16_t n) override { return inner.Send(b, n); }
    uint16_t Receive(uint8_t* b, uint16_t n) override {
        // Counts before forwarding, so a read that returns no bytes would count too.
        ++receives;
        return inner.Receive(b, n);
    }
    bool Update() override { return inner.Update(); }
    bool Disconnect() override { return inner.Disconnect(); }
    void Close() override {}
    ORVO::NetworkBluetoothPath inner{false};
    int receives = 0;
};

TEST(SessionOnTheFixedPath, NeverConnectsAndNeverReads) {
    NetworkSession session;
    NetworkPathConfig config;
    // Kind 9 is unknown and is passed over without making the set-up fail, so one path results.
    config.kinds = {NetworkPathConfig::kBluetooth, 9};
    session.Setup(config);
    EXPECT_EQ(session.pathCount(), 1u) << "unknown kinds create nothing";
    auto counting = std::make_shared<CountingBluetoothPath>();
    // The path made by Setup() cannot be observed, so a counting one is added next to it.
    session.addPath(counting);
    session.SetPacketFactory(&PacketFactory::create);
    EXPECT_FALSE(session.Pump());
    EXPECT_FALSE(session.IsConnected());
    EXPECT_TRUE(session.IsDisconnected());
    EXPECT_TRUE(session.Send(RematchInfoPacket(0)));
    // Two paths are present, yet the count is 1: it counts calls to Send(), not the writes to each
    // path.
    EXPECT_EQ(session.sendCount(), 1);
    // Pump() returned false and never asked this path for data: a path that is not connected is
    // not read.
    EXPECT_EQ(counting->receives, 0);
    EXPECT_EQ(session.GetErrorCode(), -1);
    EXPECT_EQ(session.GetSessionState(), 1);
    int32_t size = 9;
    EXPECT_STREQ(static_cast<const char*>(session.GetPeerData(0, &size)), "TEST");
}

}  // namespace
