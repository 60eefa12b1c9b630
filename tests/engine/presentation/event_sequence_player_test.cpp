// The event-sequence player: loading 'ESQ' files (and refusing damaged ones), starting, timing,
// exclusive time and what reaches the host.
#include "presentation/event_sequence_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/chronometer.h"
#include "esq_files.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"
#include "null_ext_interface.h"
#include "presentation/event_queue.h"

namespace {

using esq_files::event;
using esq_files::sequence;

// One event as the host received it, in a form that compares whole. The defaulted comparison is
// memberwise, so comparing two vectors of these checks count, order, name, value and exact floats
// in one step.
struct Sent {
    std::string name;
    int value;
    std::vector<float> position;
    bool operator==(const Sent&) const = default;
};

class RecordingHost : public NullExtInterface {
public:
    // Only a payload of exactly 16 bytes, four floats, is decoded. Any other payload leaves the
    // position empty, which is what the expectations write as {}. The bytes are copied out, so
    // nothing here depends on the pointer after the call.
    void sendEvent(const std::string& name, int value, const void* payload, int size, int, int) override {
        std::vector<float> position;
        if (payload && size == 16) {
            position.resize(4);
            std::memcpy(position.data(), payload, 16);
        }
        sent.push_back({name, value, position});
    }
    std::vector<Sent> sent;
};

class SequencePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Destroying before creating gives each case an empty queue and fresh chronometers,
        // whatever ran earlier in the process. The player comes last and is the first to go in
        // TearDown, so it never outlives the other two.
        EventQueue::destroyInstance();
        EventQueue::createInstance();
        ChronometerManager::destroyInstance();
        ChronometerManager::createInstance();
        player = EventSequencePlayer::createInstance();
        player->setCharacter(0, fighters[0]);
        player->setCharacter(1, fighters[1]);
    }
    void TearDown() override {
        EventSequencePlayer::destroyInstance();
        ChronometerManager::destroyInstance();
        EventQueue::destroyInstance();
    }
    // Returns the data id of the file, counted up from 0 on a new player, or -1 for a refused
    // file.
    int load(const std::vector<uint8_t>& bytes) { return player->loadSequences(bytes.data(), bytes.size()); }
    std::vector<Sent> drain() {
        // Clearing first makes the result only what was queued since the last drain, so a test can
        // call this repeatedly and check one stretch of time after another.
        host.sent.clear();
        EventQueue::getInstance()->flush(&host);
        return host.sent;
    }
    // Writes the status bit directly, so a test can give a side exclusive time without running a
    // move.
    void setExclusive(int side, bool on) { fighters[side]->status->setBit(PlayerStatus::kTimeStop, on); }

    std::shared_ptr<PlayerCharacter> fighters[2] = {std::make_shared<PlayerCharacter>(0),
                                                    std::make_shared<PlayerCharacter>(1)};
    EventSequencePlayer* player = nullptr;
    RecordingHost host;
};

TEST_F(SequencePlayerTest, AVersion107FileLoadsEverySequence) {
    const std::vector<uint8_t> bytes =
        esq_files::file({sequence("a", {event(0, "evt_a")}), sequence("b", {event(0, "evt_b")}),
                         sequence("c", {event(0, "evt_c")})},
                        107);
    // The name offsets are 4 bytes each from byte 12, so the third lies at 12 + 2 * 4 = 20. It
    // counts from byte 396, where "c" must stand. This pins down the layout of the built file
    // before the loader is judged by it.
    uint32_t third = 0;
    std::memcpy(&third, bytes.data() + 12 + 8, 4);
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 396 + third)), "c");
    EXPECT_EQ(load(bytes), 0);
    EXPECT_TRUE(player->play("c", 1));
    // The value 1 is the side given to play, handed on with the event.
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_c", 1, {}}}));
}

TEST_F(SequencePlayerTest, ANullFileLoadsNothing) {
    // A null pointer gives 0 whatever the size says, unlike a damaged file, which gives -1.
    EXPECT_EQ(player->loadSequences(nullptr, 100), 0);
}

// The parameter is the file version for which the damaged files are built.
class DamagedFileTest : public SequencePlayerTest, public ::testing::WithParamInterface<int32_t> {};

// Each damage is refused with -1 and nothing of the file is registered.
TEST_P(DamagedFileTest, IsRefusedWhole) {
    for (const esq_files::Damaged& damaged : esq_files::damagedFiles(GetParam())) {
        // An exact-size copy, so that a read past the end is caught under the address sanitizer.
        const auto copy = std::make_unique<uint8_t[]>(damaged.bytes.size());
        std::memcpy(copy.get(), damaged.bytes.data(), damaged.bytes.size());
        EXPECT_EQ(player->loadSequences(copy.get(), damaged.bytes.size()), -1) << damaged.what;
        // Both names are checked because damage found late in a file must not leave an earlier
        // sequence registered.
        EXPECT_FALSE(player->hasSequence("s0")) << damaged.what;
        EXPECT_FALSE(player->hasSequence("s1")) << damaged.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, DamagedFileTest, ::testing::Values(106, 107, 108));

TEST_F(SequencePlayerTest, TheLaterFileOwnsASharedName) {
    const int first = load(esq_files::file({sequence("s", {event(0, "evt_first")})}));
    const int second = load(esq_files::file({sequence("s", {event(0, "evt_second")})}));
    EXPECT_EQ(second, first + 1);
    // The name now belongs to the second file, so unloading the first must leave it playable.
    player->unloadSequences(first);
    ASSERT_TRUE(player->play("s", 0));
    EXPECT_EQ(drain()[0].name, "evt_second");
    // -1 is what a refused load returns, so a caller may pass it on. Here it comes before the real
    // unload, after which the name is gone.
    player->unloadSequences(-1);
    player->unloadSequences(second);
    EXPECT_FALSE(player->play("s", 0));
}

TEST_F(SequencePlayerTest, DataIdsWrapToZero) {
    const std::vector<uint8_t> bytes = esq_files::file({});
    // 0x7FFFFFFE is still handed out, then the count restarts at 0. Ids therefore stay
    // non-negative and cannot be mistaken for the -1 of a refused file.
    player->setNextDataId(0x7FFFFFFE);
    EXPECT_EQ(load(bytes), 0x7FFFFFFE);
    EXPECT_EQ(load(bytes), 0);
}

TEST_F(SequencePlayerTest, AFrameZeroEventRunsInsidePlay) {
    // Both events are due at frame 0, but play runs only the first. The second waits for the next
    // update, and with it the sequence ends and leaves the running count.
    load(esq_files::file({sequence("s", {event(0, "evt_now"), event(0, "evt_next")})}));
    ASSERT_TRUE(player->play("s", 0));
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_now", 0, {}}}));
    player->update(1.0f);
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_next", 0, {}}}));
    EXPECT_EQ(player->runningCount(), 0u);
}

TEST_F(SequencePlayerTest, PlayAtWaitsWhileTheOtherFighterRunsAlone) {
    load(esq_files::file({sequence("s", {event(0, "evt_hit")})}));
    // Side 0 has exclusive time, so the sequence of side 1 is accepted but even its frame 0 event
    // is held. The first update after the release sends it, with the position given to playAt.
    setExclusive(0, true);
    const float at[4] = {1.0f, 2.0f, 3.0f, 0.0f};
    ASSERT_TRUE(player->playAt("s", 1, at));
    EXPECT_TRUE(drain().empty());
    setExclusive(0, false);
    player->update(1.0f);
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_hit", 1, {1.0f, 2.0f, 3.0f, 0.0f}}}));
}

TEST_F(SequencePlayerTest, APlayersChronometerStretchesItsSequences) {
    load(esq_files::file({sequence("s", {event(10, "evt_late")})}));
    // At speed 0.5 an update of 1.0 moves side 1 by half a frame, so the event at frame 10 needs
    // 10 / 0.5 = 20 updates. The limit of 100 ends the loop if the event never comes.
    ChronometerManager::getInstance()->getChronometer(ChronometerManager::kPlayer1Slot)->setSpeed(0.5f);
    player->play("s", 1);
    int steps = 0;
    while (drain().empty() && steps < 100) {
        player->update(1.0f);
        ++steps;
    }
    EXPECT_EQ(steps, 20);
}

TEST_F(SequencePlayerTest, ExclusiveTimeHoldsTheOtherPlayersSequences) {
    load(esq_files::file({sequence("s", {event(2, "evt_x")})}));
    player->play("s", 0);
    player->play("s", 1);
    setExclusive(0, true);
    // Five updates take side 0 past frame 2, while side 1 stays held and sends nothing.
    for (int i = 0; i < 5; ++i) player->update(1.0f);
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_x", 0, {}}}));
    setExclusive(1, true);  // both: player 0's still go first, and alone
    for (int i = 0; i < 5; ++i) player->update(1.0f);
    EXPECT_TRUE(drain().empty());
    setExclusive(0, false);
    // Two updates of 1.0 cover the two frames to the event of side 1, which shows that its
    // sequence was held and not dropped.
    player->update(1.0f);
    player->update(1.0f);
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_x", 1, {}}}));
}

TEST_F(SequencePlayerTest, TimeScaleZeroChangesNothing) {
    load(esq_files::file({sequence("s", {event(1, "evt_x")})}));
    player->play("s", 0);
    // Ten updates would pass frame 1 many times over at normal speed. With scale 0 the sequence
    // neither sends nor ends.
    for (int i = 0; i < 10; ++i) player->update(0.0f);
    EXPECT_TRUE(drain().empty());
    EXPECT_EQ(player->runningCount(), 1u);
}

TEST_F(SequencePlayerTest, UnknownEventsReachTheHostInOrderWithThePosition) {
    // Two events share frame 1 and must keep their order in the file. Three updates reach frame 3,
    // and each event carries the same position.
    load(esq_files::file({sequence("s", {event(1, "evt_one"), event(1, "evt_two"), event(3, "evt_three")})}));
    const float at[4] = {4.0f, 5.0f, 6.0f, 1.0f};
    player->playAt("s", 0, at);
    for (int i = 0; i < 3; ++i) player->update(1.0f);
    const std::vector<float> p{4.0f, 5.0f, 6.0f, 1.0f};
    EXPECT_EQ(drain(), (std::vector<Sent>{{"evt_one", 0, p}, {"evt_two", 0, p}, {"evt_three", 0, p}}));
}

TEST_F(SequencePlayerTest, StopPlayerEndsOnlyThatPlayersSequencesAndUnloadEndsTheRest) {
    const int id = load(esq_files::file({sequence("s", {event(2, "evt_x")})}));
    player->play("s", 0);
    player->play("s", 1);
    // Stopping a side lowers the count at once, from 2 to 1. After the unload the count is read
    // following an update.
    player->stopPlayer(0);
    EXPECT_EQ(player->runningCount(), 1u);
    player->unloadSequences(id);
    player->update(1.0f);
    EXPECT_EQ(player->runningCount(), 0u);
    EXPECT_TRUE(drain().empty());
}

TEST_F(SequencePlayerTest, UnknownNamesDoNotStart) {
    EXPECT_FALSE(player->play("none", 0));
    EXPECT_FALSE(player->play(nullptr, 0));
}

}  // namespace
