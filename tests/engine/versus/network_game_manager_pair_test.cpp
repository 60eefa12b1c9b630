// Two versus managers joined by an in-memory pair: the record exchange, keys, sync points,
// rematch, free strings, the guards against a misbehaving peer, and the teardown bound.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "tools/datatool/player_record_builder.h"
#include "versus/network_game_manager_network.h"
#include "versus/network_memory_link.h"
#include "versus/player_battle_info.h"
#include "versus_side.h"
#include "versus_wire.h"

namespace {

namespace wire = versus_wire;

using versus_side::memoryEnd;

// Both sides use player index 0 in their own record; the characters, 2 and 5, are what tells the
// records apart later.
std::vector<uint8_t> setup(int32_t character) {
    return PlayerSetupBuilder().playerIndex(0).characterId(character).bytes();
}

// Side 0 hosts on stage 12 (parameter 4); side 1 joins.
class ManagerPairTest : public ::testing::Test {
protected:
    void SetUp() override {
        link->readChunk = {7, 5};  // frames arrive split
        join.EndOperation();
        // The joiner is given the stage too, but that does not set its GetStageId(): a joiner
        // whose record was refused still answers -1. The stage it reports comes from the host's
        // record.
        const int32_t stage[2] = {12, 4};
        host.onSetStage(stage, sizeof(stage));
        join.onSetStage(stage, sizeof(stage));
        const std::vector<uint8_t> a = setup(2), b = setup(5);
        host.onSetPlayer(a.data(), static_cast<uint32_t>(a.size()));
        join.onSetPlayer(b.data(), static_cast<uint32_t>(b.size()));
    }
    void updateBoth() {
        host.Update();
        join.Update();
    }
    // Updates both sides until each has the other's record, since split frames can take several
    // rounds. It gives up quietly after 200 rounds, so a test that depends on the records must
    // check for them.
    void exchangeRecords() {
        host.SendBattleInfo();
        join.SendBattleInfo();
        for (int i = 0; i < 200 && (!host.GetRemotePlayerInfo() || !join.GetRemotePlayerInfo()); ++i)
            updateBoth();
    }
    // The peer of the joining side sends these bytes as if it were the host.
    void hostSendsRaw(const std::vector<uint8_t>& bytes) { link->inject(1, bytes.data(), bytes.size()); }

    // Declared before the managers, which makes it outlive them: both still use the link while
    // they disconnect.
    std::shared_ptr<NetworkMemoryLink> link = std::make_shared<NetworkMemoryLink>();
    NetworkGameManagerNetwork host{memoryEnd(link, 0)};
    NetworkGameManagerNetwork join{memoryEnd(link, 1)};
};

TEST_F(ManagerPairTest, RecordsAreExchangedAndTheJoinerTakesTheHostsStage) {
    exchangeRecords();
    ASSERT_NE(host.GetRemotePlayerInfo(), nullptr);
    ASSERT_NE(join.GetRemotePlayerInfo(), nullptr);
    EXPECT_EQ(host.GetRemotePlayerInfo()->characterId, 5);
    EXPECT_EQ(join.GetRemotePlayerInfo()->characterId, 2);
    // The side a record is used on decides its input kind: the remote player's record receives
    // keys and the local player's record sends them.
    EXPECT_EQ(host.GetRemotePlayerInfo()->inputKind, PlayerBattleInfo::kInputVersusReceiver);
    EXPECT_EQ(join.GetLocalPlayerInfo()->inputKind, PlayerBattleInfo::kInputVersusSender);
    EXPECT_EQ(join.GetStageId(), 12);
    EXPECT_EQ(join.GetStageParam(), 4);
    EXPECT_EQ(host.GetLocalPlayerIndex(), 0);
    EXPECT_EQ(join.GetLocalPlayerIndex(), 1);
    EXPECT_TRUE(host.IsConnected());
    EXPECT_TRUE(host.isLinked());
}

TEST_F(ManagerPairTest, SyncPointsAreConsumedOnceOnEachSide) {
    // Each side consumes the point sent by its peer. The joiner sends twice, so the host is the
    // side that must see a single point.
    host.SendSync(1);
    join.SendSync(1);
    join.SendSync(1);
    for (int i = 0; i < 5; ++i) updateBoth();
    EXPECT_TRUE(host.ConsumeSyncPoint(1));
    EXPECT_FALSE(host.ConsumeSyncPoint(1)) << "twice before consuming counts once";
    EXPECT_TRUE(join.ConsumeSyncPoint(1));
    EXPECT_FALSE(join.ConsumeSyncPoint(1));
}

// Only group 0 and the ids in use are kept.
TEST_F(ManagerPairTest, OtherSyncIdsAndGroupsAreDropped) {
    // The usable message comes last, so the test also shows that the dropped ones do not stop the
    // reading of the stream. Id 2 is dropped for its group, 7 for its id.
    hostSendsRaw(wire::join({wire::frame(3, wire::sync(0, 7)), wire::frame(3, wire::sync(1, 2)),
                             wire::frame(3, wire::sync(0, -1)), wire::frame(3, wire::sync(0, 3))}));
    join.Update();
    EXPECT_FALSE(join.ConsumeSyncPoint(7));
    EXPECT_FALSE(join.ConsumeSyncPoint(2));
    EXPECT_TRUE(join.ConsumeSyncPoint(3));
}

TEST_F(ManagerPairTest, ReceiveKeysHandsOutTheOldestFirst) {
    std::vector<KeyEntry> entries;
    for (uint32_t f = 0; f < 11; ++f) entries.push_back({f, f * 3});
    host.SendKeys(entries.data(), 11);
    // A count of 0 must add nothing: the two reads below return 8 and 3, exactly the 11 entries
    // sent before.
    host.SendKeys(entries.data(), 0);
    join.Update();
    KeyEntry out[8];
    EXPECT_EQ(join.ReceiveKeys(out, 8), 8);
    EXPECT_EQ(out[7].frame, 7u);
    EXPECT_EQ(join.ReceiveKeys(out, 8), 3);
    EXPECT_EQ(out[2].keys, 30u);
    EXPECT_EQ(join.ReceiveKeys(out, 8), 0);
}

// A flooding peer cannot grow the key queue without bound: past its limit the oldest go.
TEST_F(ManagerPairTest, TheKeyQueueIsBounded) {
    // 40 packets of 250 words make 10000 entries. Packet p starts at frame p, so entry 58 of
    // packet 7 is frame 65. The entries before it number 7 * 250 + 58 = 1808, which leaves 8192 in
    // the queue.
    const std::vector<uint32_t> words(250, 1);
    for (int packet = 0; packet < 40; ++packet)
        hostSendsRaw(wire::frame(1, wire::keys(0, static_cast<int16_t>(packet), words)));
    join.Update();
    // Ten entries larger than the limit, so a queue that kept too many would return more than the
    // limit and fail.
    std::vector<KeyEntry> out(NetworkGameManagerNetwork::kMaxQueuedKeys + 10);
    EXPECT_EQ(join.ReceiveKeys(out.data(), static_cast<int32_t>(out.size())),
              static_cast<int32_t>(NetworkGameManagerNetwork::kMaxQueuedKeys));
    EXPECT_EQ(out.front().frame, 65u) << "the newest stay: packet 7 from its entry 58 on";
}

TEST_F(ManagerPairTest, KeysOfAnotherTagAddNothing) {
    const KeyEntry entry{4, 9};
    host.SetKeyTag(1);
    host.SendKeys(&entry, 1);
    join.Update();
    KeyEntry out[8];
    EXPECT_EQ(join.ReceiveKeys(out, 8), 0);
    // 0x101 cut to 8 bits is 1 and matches the host's tag. The next read returns one entry and not
    // two, because the earlier one was dropped on arrival and not held back.
    join.SetKeyTag(0x101);  // only the low 8 bits tag
    host.SendKeys(&entry, 1);
    join.Update();
    EXPECT_EQ(join.ReceiveKeys(out, 8), 1);
}

// One way to spoil a record. The size is what goes over the wire: 696 bytes is a whole record and
// 695 is one byte short.
struct RefusedCase {
    const char* what;
    int32_t stageId;
    int32_t characterId;
    size_t size;
};

class RefusedRecordTest : public ManagerPairTest, public ::testing::WithParamInterface<RefusedCase> {};

// A record the joiner cannot use drops the link, so the battle ends as for a lost one.
TEST_P(RefusedRecordTest, DisconnectsTheLink) {
    const RefusedCase& c = GetParam();
    PlayerBattleInfo record;
    record.characterId = c.characterId;
    PlayerBattleInfo::VersusPayload payload = record.buildPacket(c.stageId, 0);
    std::vector<uint8_t> bytes = wire::bytesOf(payload);
    // The packet is built whole and cut afterwards, so the short case differs from a usable record
    // in its length alone.
    bytes.resize(c.size);
    hostSendsRaw(wire::frame(2, bytes));
    join.Update();
    EXPECT_EQ(join.GetRemotePlayerInfo(), nullptr) << c.what;
    EXPECT_TRUE(join.recordRefused());
    // The refusal takes effect within the update that read the record, and the session is reported
    // as ended exactly once.
    EXPECT_TRUE(join.IsDisconnected());
    EXPECT_EQ(join.sessionEnded, 1);
    EXPECT_EQ(join.GetStageId(), -1) << "the stage is left unset";
}

INSTANTIATE_TEST_SUITE_P(Records, RefusedRecordTest,
                         ::testing::Values(RefusedCase{"stage above 999", 1000, 2, 696},
                                           RefusedCase{"negative stage", -1, 2, 696},
                                           RefusedCase{"bad character", 3, 1000, 696},
                                           RefusedCase{"short record", 3, 2, 695}));

TEST_F(ManagerPairTest, OneRecordPerBattleUntilTheRematch) {
    exchangeRecords();
    const auto first = join.GetRemotePlayerInfo();
    host.SendBattleInfo();
    // The host's second record needs time to arrive in pieces, so the joiner runs many updates
    // before the pointer is compared. The same pointer means that the first record was not
    // replaced.
    for (int i = 0; i < 200; ++i) join.Update();
    EXPECT_EQ(join.GetRemotePlayerInfo(), first);

    join.ResetForRematch();
    EXPECT_EQ(join.GetRemotePlayerInfo(), nullptr);
    host.SendBattleInfo();
    for (int i = 0; i < 200 && !join.GetRemotePlayerInfo(); ++i) join.Update();
    EXPECT_NE(join.GetRemotePlayerInfo(), nullptr);
}

// The peer restarts first: its battle-2 record arrives before this side's old battle is torn down.
TEST_F(ManagerPairTest, ARecordTakenAfterTheMatchEndOutlivesTheOldBattlesTeardown) {
    exchangeRecords();
    // This opens the next battle before ReleaseBattle() closes the old one. The release must then
    // leave the new record alone and must not make room for another, which the ten resends check.
    join.ResetForRematch();
    host.SendBattleInfo();
    for (int i = 0; i < 200 && !join.GetRemotePlayerInfo(); ++i) join.Update();
    ASSERT_NE(join.GetRemotePlayerInfo(), nullptr);
    const auto early = join.GetRemotePlayerInfo();
    join.ReleaseBattle();
    EXPECT_EQ(join.GetRemotePlayerInfo(), early) << "the teardown dropped battle 2's record";
    for (int resend = 0; resend < 10; ++resend) {
        host.SendBattleInfo();
        for (int i = 0; i < 20; ++i) join.Update();
    }
    EXPECT_EQ(join.GetRemotePlayerInfo(), early) << "still one record per battle";
}

// A battle whose record is gone takes the peer's resend.
TEST_F(ManagerPairTest, AResendIsTakenWhileTheBattleHasNoRecord) {
    exchangeRecords();
    // Here the release comes without a rematch reset, so it does clear the record, and the next
    // one sent is accepted.
    join.ReleaseBattle();
    ASSERT_EQ(join.GetRemotePlayerInfo(), nullptr);
    for (int resend = 0; resend < 10 && !join.GetRemotePlayerInfo(); ++resend) {
        host.SendBattleInfo();
        for (int i = 0; i < 20; ++i) join.Update();
    }
    EXPECT_NE(join.GetRemotePlayerInfo(), nullptr);
}

TEST_F(ManagerPairTest, RematchIsAgreedWhenBothAsked) {
    host.SendRematch();
    join.Update();
    EXPECT_FALSE(join.isRematchAgreed()) << "the joiner has not asked";
    // The host's request is already in, so the joiner agrees as soon as it asks, without an
    // update. The host has to read the joiner's request first.
    join.SendRematch();
    EXPECT_TRUE(join.isRematchAgreed());
    host.Update();
    EXPECT_TRUE(host.isRematchAgreed());
}

// A byte count and whether SendFreeString() should put anything on the link for it.
struct FreeStringCase {
    int32_t count;
    bool sent;
};

class FreeStringCountTest : public ManagerPairTest, public ::testing::WithParamInterface<FreeStringCase> {};

// The count is tested before it is cut to 16 bits: 65536 + 3 must not go out as 3 bytes.
TEST_P(FreeStringCountTest, SendsOnlyCountsTheWireCarries) {
    const FreeStringCase& c = GetParam();
    // Longer than the largest count tried, 65539, so even a wrong send would read inside the
    // buffer.
    const std::vector<uint8_t> text(70000, 'a');
    host.SendFreeString(text.data(), c.count);
    EXPECT_EQ(link->pending(1) != 0, c.sent) << c.count;
}

// 1019 is the largest count sent and 1020 the first refused. Both 65536 + 3 and -65536 + 3 become
// 3 when cut to 16 bits, so either would pass if the cut came before the test.
INSTANTIATE_TEST_SUITE_P(Counts, FreeStringCountTest,
                         ::testing::Values(FreeStringCase{3, true}, FreeStringCase{1019, true},
                                           FreeStringCase{1020, false}, FreeStringCase{65536 + 3, false},
                                           FreeStringCase{-1, false}, FreeStringCase{-65536 + 3, false}));

TEST_F(ManagerPairTest, FreeStringsReachTheHostAsBytesWithTheirSize) {
    // The zero in the middle shows that the text is handled by its size and not as a C string,
    // which would end after one byte.
    const char text[] = {'h', 0, 'i'};
    host.SendFreeString(text, 3);
    join.Update();
    int32_t flag = 0, size = 0;
    const void* bytes = join.ReceiveFreeString(&flag, &size);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(size, 3);
    EXPECT_EQ(std::memcmp(bytes, text, 3), 0);
    // The string is handed out once: a second call reports flag 0 and size 0.
    join.ReceiveFreeString(&flag, &size);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(size, 0);
}

TEST_F(ManagerPairTest, ALostLinkEndsTheSession) {
    updateBoth();
    EXPECT_EQ(join.sessionEnded, 0);
    // The loss is noticed by the next update, which is also where the session end is counted.
    link->dropped = true;
    join.Update();
    EXPECT_TRUE(join.IsDisconnected());
    EXPECT_EQ(join.sessionEnded, 1);
}

TEST(ManagerTeardown, AnUnconfirmedDisconnectionIsWaitedForABoundedTime) {
    auto link = std::make_shared<NetworkMemoryLink>();
    // The link never confirms, so the destructor has to end its wait by itself. The inner block
    // below runs the destructor between the two clock readings.
    link->confirmsDisconnect = false;
    const auto start = std::chrono::steady_clock::now();
    { NetworkGameManagerNetwork manager(memoryEnd(link, 0)); }
    const auto waited = std::chrono::steady_clock::now() - start;
    // The lower limit shows that the destructor really waits for an answer, and the upper one that
    // it gives up, with some room for a slow machine.
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_LT(waited, std::chrono::milliseconds(1500));
    EXPECT_TRUE(link->dropped) << "the session is closed after the wait";
}

TEST(ManagerOnTheFixedPath, EndsTheSessionAtTheFirstUpdate) {
    NetworkGameManagerNetwork manager;
    // A manager built without a link does not report the end from its constructor. The first
    // update does, so the owner has time to look at the manager before the session ends.
    EXPECT_EQ(manager.sessionEnded, 0);
    manager.Update();
    EXPECT_FALSE(manager.isLinked());
    EXPECT_TRUE(manager.IsDisconnected());
    EXPECT_EQ(manager.sessionEnded, 1);
}

}  // namespace
