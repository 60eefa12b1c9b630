// The versus inputs: delayed rings, availability, the sender's look-ahead and skip, the receiver's
// window, and a scripted exchange over two managers on an in-memory pair.
#include "versus/network_player_input.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "versus/network_game_manager_network.h"
#include "versus/network_memory_link.h"
#include "versus_side.h"

namespace {

using versus_side::ScriptedInput;

// A manager that hands out the keys it was given, 8 at most per call as asked.
class QueueManager final : public NetworkGameManager {
public:
    // Reports a live link throughout, so when an input lacks a frame here the cause is the queue
    // and not the connection.
    bool IsConnected() const override { return true; }
    bool IsDisconnected() const override { return false; }
    void Disconnect() override {}
    std::shared_ptr<PlayerBattleInfo> GetLocalPlayerInfo() const override { return nullptr; }
    std::shared_ptr<PlayerBattleInfo> GetRemotePlayerInfo() const override { return nullptr; }
    int32_t GetLocalPlayerIndex() const override { return 0; }
    int32_t GetStageId() const override { return 0; }
    int32_t GetStageParam() const override { return 0; }
    void SendBattleInfo() override {}
    void Update() override {}
    void SendKeys(const KeyEntry* entries, int32_t count) override {
        // Copies the entries, so the batch can be checked after the caller's array is gone. One
        // call makes one element, even for a count of zero.
        sent.emplace_back(entries, entries + count);
    }
    // Takes from the front, so keys come out in the order given. What exceeds the capacity stays
    // queued for the next call.
    int32_t ReceiveKeys(KeyEntry* out, int32_t capacity) override {
        int32_t n = 0;
        while (n < capacity && !queue.empty()) {
            out[n++] = queue.front();
            queue.erase(queue.begin());
        }
        return n;
    }
    void SendSync(int32_t) override {}
    bool ConsumeSyncPoint(int32_t) override { return false; }
    void ClearSyncPoints() override {}
    void RegisterDelegate() override {}
    void onSetPlayer(const void*, uint32_t) override {}
    void onSetStage(const void*, uint32_t) override {}

    std::vector<KeyEntry> queue;
    std::vector<std::vector<KeyEntry>> sent;
};

// Replaces the queue and updates the receiver until it is drained. The receiver must already have
// this manager set: an update that takes nothing would leave the loop running for ever.
void give(NetworkPlayerInputReceiver& receiver, QueueManager& manager, std::vector<KeyEntry> entries) {
    manager.queue = std::move(entries);
    while (!manager.queue.empty()) receiver.update();
}

TEST(NetworkInputRings, DelayThreeShowsFrameZeroAtFrameThree) {
    QueueManager manager;
    NetworkPlayerInputReceiver receiver;
    receiver.setManager(&manager);
    receiver.setDelay(3);
    give(receiver, manager, {{0, 0x5}, {1, 0x4}, {2, 0x4}});
    // With a delay of 3 the first three frames have no record to show. They count as available
    // with no keys down, or play could not start.
    for (uint32_t f = 0; f < 3; ++f) {
        receiver.setFrame(f);
        EXPECT_TRUE(receiver.isFrameAvailable()) << f;
        receiver.update();
        EXPECT_EQ(receiver.getKeyLevel(), 0u);
    }
    // Frame 3 shows record 3 - 3 = 0. Nothing was held before it, so the level 0x5 is also the
    // trigger.
    receiver.setFrame(3);
    receiver.update();
    EXPECT_EQ(receiver.getKeyLevel(), 0x5u);
    EXPECT_EQ(receiver.getKeyTrigger(), 0x5u);
    // The level goes from 0x5 to 0x4: no bit is new, so the trigger is 0, and the released bit 0x1
    // is the off trigger.
    receiver.setFrame(4);
    receiver.update();
    EXPECT_EQ(receiver.getKeyLevel(), 0x4u);
    EXPECT_EQ(receiver.getKeyTrigger(), 0u);
    EXPECT_EQ(receiver.getKeyOffTrigger(), 0x1u);
}

TEST(NetworkInputRings, DelayIsClampedToSixteen) {
    NetworkPlayerInputReceiver receiver;
    receiver.setDelay(40);
    EXPECT_EQ(receiver.getDelay(), 16u);
    // A negative delay also ends at the upper limit of 16, not at 0.
    receiver.setDelay(-1);
    EXPECT_EQ(receiver.getDelay(), 16u);
}

TEST(NetworkInputRings, AvailableOnlyWhereARecordExists) {
    QueueManager manager;
    NetworkPlayerInputReceiver receiver;
    receiver.setManager(&manager);
    receiver.setFrame(10);
    // No delay is set, so a frame reads the record of its own number. Frame 12 is left out, and
    // the later record 13 must not fill that gap.
    give(receiver, manager, {{10, 1}, {11, 2}, {13, 3}});
    EXPECT_TRUE(receiver.isFrameAvailable());
    receiver.setFrame(11);
    EXPECT_TRUE(receiver.isFrameAvailable());
    receiver.setFrame(12);
    EXPECT_FALSE(receiver.isFrameAvailable());
    // A missing frame reads as no keys and no command; the keys of frame 11 are not held over.
    // Only isFrameAvailable() tells a gap from idle keys.
    EXPECT_EQ(receiver.getKeyLevel(), 0u);
    EXPECT_EQ(receiver.getCommandValue(), 0);
}

struct DirectionCase {
    uint32_t level;
    float amount;
};

class DirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionTest, AmountByDirectionBits) {
    QueueManager manager;
    NetworkPlayerInputReceiver receiver;
    receiver.setManager(&manager);
    // The extra bit 0x100 lies outside the four direction bits and must not change the amount.
    give(receiver, manager, {{0, GetParam().level | 0x100}});
    EXPECT_FLOAT_EQ(receiver.getDirectionAmount(), GetParam().amount);
    // Tells the two zero amounts apart: level 3 has direction bits set and gives 1, level 0 has
    // none and gives 0.
    EXPECT_FLOAT_EQ(receiver.getDirection(), GetParam().level != 0 ? 1.0f : 0.0f);
}

// Pairs lie halfway between their single bits: 6 joins 2 and 4, (0.5 + 0.25) / 2 = 0.375. With bit
// 8 the sign turns, so 10 gives -0.375. Bits 1 and 2 together, level 3, give 0.
INSTANTIATE_TEST_SUITE_P(Table, DirectionTest,
                         ::testing::Values(DirectionCase{2, 0.5f}, DirectionCase{4, 0.25f},
                                           DirectionCase{5, 0.125f}, DirectionCase{6, 0.375f},
                                           DirectionCase{8, -0.25f}, DirectionCase{9, -0.125f},
                                           DirectionCase{10, -0.375f}, DirectionCase{3, 0.0f},
                                           DirectionCase{0, 0.0f}));

// Records behind the next frame to play, or more than 128 frames ahead of it, never reach the map.
TEST(NetworkInputReceiver, KeepsOnlyRecordsInItsWindow) {
    QueueManager manager;
    NetworkPlayerInputReceiver receiver;
    receiver.setManager(&manager);
    receiver.setDelay(2);
    receiver.setFrame(102);
    // The next record to play is 102 - 2 = 100, so the window runs from 100 to 228, both included.
    // 99 is behind it and 229 is 129 ahead. 0xFFFFFFF0 falls outside whether it is read as a huge
    // frame or as -16.
    give(receiver, manager, {{99, 1}, {100, 2}, {228, 3}, {229, 4}, {0xFFFFFFF0u, 5}});
    EXPECT_FALSE(receiver.hasRecord(99));
    EXPECT_TRUE(receiver.hasRecord(100));
    EXPECT_TRUE(receiver.hasRecord(228));
    EXPECT_FALSE(receiver.hasRecord(229));
    EXPECT_EQ(receiver.recordCount(), 2u);
}

TEST(NetworkInputReceiver, TheFirstRecordOfAFrameWins) {
    QueueManager manager;
    NetworkPlayerInputReceiver receiver;
    receiver.setManager(&manager);
    // Repeats are normal, since the sender's batches overlap. Keeping the first means that a frame
    // already played cannot change afterwards.
    give(receiver, manager, {{0, 1}, {0, 2}});
    EXPECT_EQ(receiver.getKeyLevel(), 1u);
}

// Steady keys: the record of t = 130 is left out after five equal frames, then none until 190.
TEST(NetworkInputSender, SkipsOneRecordInSixtyFrames) {
    QueueManager manager;
    NetworkPlayerInputSender sender(std::make_shared<ScriptedInput>([](uint32_t) { return 0x40u; }));
    sender.setManager(&manager);
    sender.setFrame(125);
    // The host input must have been updated once, so that the flushes have a key word to record.
    sender.hostInput()->update();
    for (int i = 0; i < 5; ++i) sender.flush();  // records 125 to 129, lead 5
    ASSERT_EQ(sender.lead(), 5);
    std::vector<uint32_t> skipped;
    for (uint32_t f = 125; f < 260; ++f) {
        sender.setFrame(f);
        // Worked out before update(), which can change the lead. In the first round t = 125 + 5 =
        // 130, the first record expected to be left out.
        const uint32_t t = f + static_cast<uint32_t>(sender.lead());
        sender.update();
        if (!sender.hasRecord(t)) skipped.push_back(t);
        // Once the lead is used up, one flush looks ahead again, so the loop does not go on at
        // zero.
        if (sender.lead() == 0) sender.flush();
    }
    ASSERT_FALSE(skipped.empty());
    EXPECT_EQ(skipped[0], 130u);
    // 130 + 60 = 190 is the earliest frame at which another record may be left out.
    for (size_t i = 1; i < skipped.size(); ++i) EXPECT_GE(skipped[i], 190u) << skipped[i];
}

TEST(NetworkInputSender, FlushLooksAheadUpToSixteenAndSendsTheWindow) {
    QueueManager manager;
    uint32_t word = 1;
    NetworkPlayerInputSender sender(std::make_shared<ScriptedInput>([&](uint32_t) { return word++; }));
    sender.setManager(&manager);
    sender.setFrame(0);
    sender.hostInput()->update();
    // Twenty tries against a limit of 16: the last four must add no record and send no batch,
    // hence 16 of each below.
    for (int i = 0; i < 20; ++i) sender.flush();
    EXPECT_EQ(sender.lead(), 16);
    EXPECT_EQ(sender.recordCount(), 16u);
    ASSERT_EQ(manager.sent.size(), 16u);
    // The last record is t = 15, and its batch also repeats the seven before it, so a lost batch
    // can be made up by the next ones.
    EXPECT_EQ(manager.sent.back().size(), 8u) << "frames 8 to 15: t - 7 to t";
    EXPECT_EQ(manager.sent.back().front().frame, 8u);
    sender.setFlushEnabled(false);
    // Drops the 16 records. With flushing off the next flush must add none, so the count stays 0.
    sender.reset(0);
    sender.flush();
    EXPECT_EQ(sender.recordCount(), 0u);
}

TEST(NetworkInputTrim, AtSevenThousandTwoHundredAndOneTheOldestHalfGoes) {
    // The word differs in each frame, so no record is left out for steady keys and the count is
    // exact. No manager is set: the sender records without one.
    NetworkPlayerInputSender sender(std::make_shared<ScriptedInput>([](uint32_t f) { return f; }));
    for (uint32_t f = 0; f < 7201; ++f) {
        sender.setFrame(f);
        sender.update();
    }
    // Frames 0 to 7200 make 7201 records. Adding the last one drops the oldest 3600, frames 0 to
    // 3599, and leaves 3601.
    EXPECT_EQ(sender.recordCount(), 7201u - 3600u);
    EXPECT_FALSE(sender.hasRecord(3599));
    EXPECT_TRUE(sender.hasRecord(3600));
}

// One side of the exchange, recording the rings of every step it ran.
struct Side : versus_side::Side {
    using versus_side::Side::Side;
    // Pumps first, so that keys that have just arrived count for this step. When inputs() returns
    // false nothing is recorded, so both lists get one entry per step that ran, however many tries
    // it took.
    void step() {
        pump();
        if (!inputs()) return;
        mine.push_back({sender.getKeyLevel(), sender.getKeyTrigger(), sender.getKeyOffTrigger()});
        theirs.push_back({receiver.getKeyLevel(), receiver.getKeyTrigger(), receiver.getKeyOffTrigger()});
    }
    // Each entry holds level, trigger and off trigger, in that order.
    std::vector<std::array<uint32_t, 3>> mine, theirs;
};

TEST(NetworkInputExchange, SixHundredScriptedFramesMatchOnBothSides) {
    auto link = std::make_shared<NetworkMemoryLink>();
    // Side 0 reads at most 13 bytes at a time, which cuts packets apart, while side 1 reads up to
    // 1000. The keys must not depend on this.
    link->readChunk = {13, 1000};
    Side a(link, 0, [](uint32_t f) { return (f / 7) % 3 == 0 ? 0x10u | (f % 5) : 0u; });
    Side b(link, 1, [](uint32_t f) { return (f / 11) % 2 == 0 ? 0x20000u : 0x4u; });
    int updates = 0;
    // The limit of 20000 turns a stalled exchange into a failed check on the frame counts instead
    // of an endless loop.
    while ((a.frame < 600 || b.frame < 600) && updates < 20000) {
        if (a.frame < 600) a.step();
        // A side that has reached 600 no longer pumps, so the other must finish with what was
        // already sent.
        if (b.frame < 600) b.step();
        ++updates;
    }
    ASSERT_EQ(a.frame, 600u);
    ASSERT_EQ(b.frame, 600u);
    // What one side plays for itself must equal, step for step, what the other plays for it; a
    // single differing entry would mean that the two matches have drifted apart.
    EXPECT_EQ(a.mine, b.theirs);
    EXPECT_EQ(a.theirs, b.mine);
    // Frame 0 gives (0 / 7) % 3 == 0, so the word is 0x10 | 0 = 0x10, and the delay of 3 brings it
    // up at entry 3.
    EXPECT_EQ(a.mine[3][0], 0x10u) << "frame 0's keys at frame 3";
}

}  // namespace
