// The seven packet kinds: their payloads on the wire, short payloads and the factory.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "versus/battle_info_packet.h"
#include "versus/byte_block_packet.h"
#include "versus/key_packet.h"
#include "versus/packet_factory.h"
#include "versus/packet_pool.h"
#include "versus/sync_packet.h"
#include "versus/value_packet.h"
#include "versus_wire.h"

namespace {

namespace wire = versus_wire;

// Checks packets byte by byte against hand-written or versus_wire payloads, and reads those
// payloads back through Deserialize, PacketFactory or PacketPool. Packets are compared by their
// serialized bytes, which this helper cuts to the length Serialize returns, so a refused write
// gives an empty vector. The factory and the pool return a packet even when its payload was too
// short, so the tests look at the packet's content to tell whether the read worked. The pool tests
// also depend on who still holds a packet, since that decides whether it may be reused.
std::vector<uint8_t> serialized(const ORVO::IPacketBase& packet) {
    std::vector<uint8_t> out(1024, 0);
    out.resize(packet.Serialize(out.data(), static_cast<uint16_t>(out.size())));
    return out;
}

// The size is a 6-byte header plus 4 bytes of keys per frame: 6 + 3 * 4 = 18. The header holds two
// single bytes, then the count and the first frame as little-endian 16-bit values. Later frame
// numbers are not sent; the reader counts up from the first, so entry 2 becomes 100 + 2 = 102.
TEST(KeyPacketWire, ThreeFramesMakeEighteenBytes) {
    KeyPacket packet(0, 0x2A);
    packet.append({100, 5});
    packet.append({101, 0});
    packet.append({102, 7});
    EXPECT_EQ(packet.GetSize(), 18);
    const std::vector<uint8_t> expected{0x00, 0x2A, 0x03, 0x00, 0x64, 0x00, 0x05, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
    EXPECT_EQ(serialized(packet), expected);

    KeyPacket back;
    ASSERT_TRUE(back.Deserialize(expected.data(), static_cast<uint16_t>(expected.size())));
    ASSERT_EQ(back.entries().size(), 3u);
    EXPECT_EQ(back.keyTag(), 0x2A);
    EXPECT_EQ(back.entries()[2].frame, 102u);
    EXPECT_EQ(back.entries()[2].keys, 7u);
}

TEST(KeyPacketWire, AShortPayloadKeepsTheEntriesThatFit) {
    const std::vector<uint8_t> payload = wire::keys(1, 10, {1, 2, 3});
    KeyPacket packet;
    // 14 bytes hold the header and two key words (6 + 2 * 4). The call reports failure, yet the
    // two whole entries stay readable.
    EXPECT_FALSE(packet.Deserialize(payload.data(), 14));
    ASSERT_EQ(packet.entries().size(), 2u);
    EXPECT_EQ(packet.entries()[1].frame, 11u);
}

TEST(KeyPacketWire, NoEntriesAndNegativeCounts) {
    EXPECT_EQ(serialized(KeyPacket(0, 0)).size(), 6u);
    // A count of -4 reads as no entries and still succeeds, because the 6 header bytes are all
    // there; with 5 bytes the header itself is cut.
    const std::vector<uint8_t> negative = wire::keys(0, 0, {}, -4);
    KeyPacket packet;
    EXPECT_TRUE(packet.Deserialize(negative.data(), 6));
    EXPECT_TRUE(packet.entries().empty());
    EXPECT_FALSE(packet.Deserialize(negative.data(), 5));
}

TEST(KeyPacketWire, FramesAbove32767ArriveNegative) {
    KeyPacket packet;
    packet.append({32768, 1});
    const std::vector<uint8_t> bytes = serialized(packet);
    KeyPacket back;
    ASSERT_TRUE(back.Deserialize(bytes.data(), static_cast<uint16_t>(bytes.size())));
    // The first frame travels in 16 bits and is read back signed: 32768 is 0x8000, which becomes
    // -32768.
    EXPECT_EQ(static_cast<int32_t>(back.entries()[0].frame), -32768);
}

TEST(BattleInfoPacketWire, AShortRecordLeavesTheEmptyState) {
    // The record is 696 bytes, so this is one byte short. The 0x11 filling would show in
    // characterId if part of it had been copied.
    const std::vector<uint8_t> payload(695, 0x11);
    BattleInfoPacket packet;
    EXPECT_FALSE(packet.Deserialize(payload.data(), 695));
    EXPECT_FALSE(packet.complete());
    EXPECT_EQ(packet.payload().recordType, 1) << "costume 1";
    EXPECT_EQ(packet.payload().characterId, 0);
    EXPECT_EQ(packet.GetSize(), 696);
}

TEST(BattleInfoPacketWire, CarriesTheRecordAndTheSendersStage) {
    PlayerBattleInfo record;
    record.characterId = 2;
    const BattleInfoPacket packet(record, 7, 3);
    const std::vector<uint8_t> bytes = serialized(packet);
    ASSERT_EQ(bytes.size(), 696u);
    int32_t stage = 0;
    // The stage passed to the constructor sits at byte 20 of the record; memcpy reads it without
    // needing the byte buffer to be aligned for an int32_t.
    std::memcpy(&stage, bytes.data() + 20, 4);
    EXPECT_EQ(stage, 7);
    EXPECT_EQ(bytes[0], 2);
    std::vector<uint8_t> small(695);
    // A buffer one byte too small gets a return of 0 rather than a partial record.
    EXPECT_EQ(packet.Serialize(small.data(), 695), 0);
}

struct SmallCase {
    uint16_t type;
    std::vector<uint8_t> payload;
    // Bytes dropped from the end of the payload: 1 for types 3, 5 and 6, but the full length for
    // types 4 and 7, which then arrive empty. It must not exceed the payload size, or the
    // subtraction wraps.
    size_t shortBy;
};

class SmallPacketTest : public ::testing::TestWithParam<SmallCase> {};

// Round trip through the factory; a payload one byte short is unusable.
TEST_P(SmallPacketTest, RoundTripAndShortPayload) {
    const SmallCase& c = GetParam();
    const auto packet =
        PacketFactory::create(c.payload.data(), static_cast<uint16_t>(c.payload.size()), c.type);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->GetType(), c.type);
    EXPECT_EQ(serialized(*packet), c.payload);
    const auto shortOne =
        PacketFactory::create(c.payload.data(), static_cast<uint16_t>(c.payload.size() - c.shortBy), c.type);
    ASSERT_NE(shortOne, nullptr) << "the factory returns the packet whatever Deserialize said";
    EXPECT_NE(serialized(*shortOne), c.payload);
}

// The zero inside the type 7 payload shows that the length, not a terminator, decides where a
// block ends.
INSTANTIATE_TEST_SUITE_P(Kinds, SmallPacketTest,
                         ::testing::Values(SmallCase{3, wire::sync(0, 2), 1}, SmallCase{5, wire::value(9), 1},
                                           SmallCase{6, wire::value(-3), 1}, SmallCase{4, {'h', 'i'}, 2},
                                           SmallCase{7, {'a', 0, 'b'}, 3}));

TEST(PacketFactory, KnowsTypesOneToSeven) {
    const std::vector<uint8_t> name{'n'};
    EXPECT_EQ(PacketFactory::create(name.data(), 1, 8), nullptr);
    EXPECT_EQ(PacketFactory::create(name.data(), 1, 0), nullptr);
    const auto display = PacketFactory::create(name.data(), 1, 7);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetType(), 7);
    // The cast checks the class itself, as the type number alone would not.
    EXPECT_NE(std::dynamic_pointer_cast<DisplayNameInfoPacket>(display), nullptr);
}

TEST(ByteBlockPackets, AnEmptyBlockTravelsAsLengthZeroAndArrivesEmpty) {
    const FreeStringPacket empty(nullptr, 0);
    EXPECT_EQ(empty.GetSize(), 0);
    // One real byte gives the factory a valid pointer while the length stays 0.
    const uint8_t none = 0;
    const auto arrived = std::static_pointer_cast<FreeStringPacket>(PacketFactory::create(&none, 0, 4));
    EXPECT_TRUE(arrived->bytes().empty());
}

// A session's received packets come from its pool: one nobody holds any more is handed out again,
// and must then read as a fresh one would.
struct PoolCase {
    uint16_t type;
    std::vector<uint8_t> payload;
};

class PacketPoolTest : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PacketPoolTest, AReusedPacketStartsFromTheEmptyState) {
    const PoolCase& c = GetParam();
    PacketPool pool;
    const ORVO::IPacketBase* first = nullptr;
    {
        const auto full = pool.create(c.payload.data(), static_cast<uint16_t>(c.payload.size()), c.type);
        ASSERT_NE(full, nullptr);
        // A raw pointer does not keep the packet in use. The shared pointer ends with this block,
        // which frees the packet for reuse, and the address is kept only for comparison.
        first = full.get();
        EXPECT_EQ(serialized(*full), c.payload);
    }
    const uint8_t none = 0;
    const auto again = pool.create(&none, 0, c.type);
    EXPECT_EQ(again.get(), first) << "nobody held it, so it is handed out again";
    // A zero-length payload fills nothing in, so content left from the first use would differ from
    // a new packet's bytes.
    EXPECT_EQ(serialized(*again), serialized(*PacketFactory::create(&none, 0, c.type)));
    if (c.type == BattleInfoPacket::kType) {
        EXPECT_FALSE(std::static_pointer_cast<BattleInfoPacket>(again)->complete())
            << "a short record after a whole one is no record";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PacketPoolTest,
                         ::testing::Values(PoolCase{1, wire::keys(3, 40, {1, 2, 3})},
                                           PoolCase{2, std::vector<uint8_t>(BattleInfoPacket::kSize, 0x11)},
                                           PoolCase{3, wire::sync(0, 2)}, PoolCase{4, {'h', 'i'}},
                                           PoolCase{5, wire::value(9)}, PoolCase{6, wire::value(-3)},
                                           PoolCase{7, {'a', 0, 'b'}}));

TEST(PacketPool, AHeldPacketIsNeverHandedOutAndAnEmptyPoolStillAnswers) {
    PacketPool pool;
    std::vector<std::shared_ptr<ORVO::IPacketBase>> held;
    // Three more than the pool keeps for this type, so the last requests come when every pooled
    // packet is held.
    const size_t count = pool.pooled(KeyPacket::kType) + 3;
    for (size_t i = 0; i < count; ++i) {
        // Each packet gets its own frame number; if one were handed out twice, an earlier slot
        // would show a later number.
        const std::vector<uint8_t> payload =
            wire::keys(0, static_cast<int16_t>(i), {static_cast<uint32_t>(i)});
        held.push_back(pool.create(payload.data(), static_cast<uint16_t>(payload.size()), KeyPacket::kType));
        ASSERT_NE(held.back(), nullptr);
    }
    for (size_t i = 0; i < count; ++i) {
        const auto& packet = static_cast<const KeyPacket&>(*held[i]);
        ASSERT_EQ(packet.entries().size(), 1u);
        EXPECT_EQ(packet.entries()[0].frame, i);
    }
    const uint8_t none = 0;
    EXPECT_EQ(pool.create(&none, 0, 8), nullptr);
    EXPECT_EQ(pool.create(&none, 0, 0), nullptr);
}

// Entries past what a frame holds are counted, so the packet is refused rather than cut or wrapped.
TEST(KeyPacketWire, MoreEntriesThanAFrameHoldsNeverFit) {
    // With 6 + 4 * n bytes, 253 entries take 1018 and 254 take 1022, which is past the limit. For
    // 16384 entries the size is 65542, which cut to 16 bits would be 6 and seem to fit.
    for (const size_t count : {KeyPacket::kMaxEntries, KeyPacket::kMaxEntries + 1, size_t{16384}}) {
        KeyPacket packet;
        for (size_t i = 0; i < count; ++i) packet.append({static_cast<uint32_t>(i), 1});
        EXPECT_EQ(packet.GetSize() < 1020, count <= KeyPacket::kMaxEntries) << count;
        // The stored list stops at the maximum even while the size goes on counting.
        EXPECT_LE(packet.entries().size(), KeyPacket::kMaxEntries);
    }
}

}  // namespace
