/*
 * Drives a BattleStatistics instance with battle events and reads the counters back, through
 * getSide for one side or getSummary for a five-number digest. An event is an id, a side index and
 * either an attack pointer or a length. For an attack start, the name comes from the shared state
 * that lockOwnerState returns, read from a headerName field or through getHeaderName, which is why
 * two pairs of fakes exist. The instance is a single global one: the fixture creates it and turns
 * recording on before each test, and destroys it afterwards so that no counts carry over.
 */
#include "battle/battle_statistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <memory_resource>
#include <string>

namespace {

// A motion state as the statistics see it: a header name, null for none.
struct FakeState {
    // An attack whose state leaves this null still counts; its tally key is the empty string.
    const char* headerName = nullptr;
};

// An attack whose owner state is gone once it was killed or moved on to another header.
struct FakeAttack {
    std::weak_ptr<FakeState> owner;
    // The weak reference does not keep the state alive, so this gives null as soon as the test
    // drops its own pointer.
    std::shared_ptr<FakeState> lockOwnerState() const { return owner.lock(); }
};

// The same through an accessor, as a state class with private members would offer it.
struct FakeStateWithAccessor {
    std::string name;
    // The returned pointer is valid while the state lives, so a reader has to hold on to the
    // shared_ptr from lockOwnerState until it has used the name.
    const char* getHeaderName() const { return name.c_str(); }
};
// Unlike FakeAttack, this one shares ownership, so a state created inline in a test lives as long
// as the attack.
struct FakeAttackWithAccessor {
    std::shared_ptr<FakeStateWithAccessor> state;
    std::shared_ptr<FakeStateWithAccessor> lockOwnerState() const { return state; }
};

class BattleStatisticsTest : public ::testing::Test {
protected:
    // A new instance starts with recording off; without the second call the events sent by the
    // tests would be dropped.
    void SetUp() override {
        stats = BattleStatistics::createInstance();
        stats->setRecording(true);
    }
    void TearDown() override { BattleStatistics::destroyInstance(); }

    // Not owned by the fixture. It dangles after destroyInstance, so a test that destroys the
    // instance has to assign it again.
    BattleStatistics* stats = nullptr;
};

TEST_F(BattleStatisticsTest, OneInstanceStartingAtZeroWithRecordingOff) {
    // The fixture's instance is already recording, so it is replaced to see the state a new one
    // starts in.
    BattleStatistics::destroyInstance();
    EXPECT_EQ(BattleStatistics::getInstance(), nullptr);
    stats = BattleStatistics::createInstance();
    // Creating while an instance exists hands back that instance instead of building a second.
    EXPECT_EQ(BattleStatistics::createInstance(), stats);
    EXPECT_EQ(BattleStatistics::getInstance(), stats);
    EXPECT_FALSE(stats->isRecording());
    // Filled with -1 so that a zero afterwards proves getSummary wrote that entry, the reserved
    // fifth one included.
    int out[5] = {-1, -1, -1, -1, -1};
    stats->getSummary(out);
    for (int value : out) EXPECT_EQ(value, 0);
    // A null output array has to be accepted; the check is that the call returns.
    stats->getSummary(nullptr);
}

TEST_F(BattleStatisticsTest, AttacksCountPerHeaderName) {
    auto a = std::make_shared<FakeState>(FakeState{"a"});
    auto b = std::make_shared<FakeState>(FakeState{"b"});
    auto unnamed = std::make_shared<FakeState>();
    FakeAttack attackA{a}, attackB{b}, attackUnnamed{unnamed};
    // Side 0 gets a, a and b: a count of 3 spread over two names, a with 2 and b with 1. The
    // unnamed attack goes to side 1, so neither side's numbers can hide a mix-up.
    stats->record(BattleStatistics::kEventAttackStarted, 0, &attackA);
    stats->record(BattleStatistics::kEventAttackStarted, 0, &attackA);
    stats->record(BattleStatistics::kEventAttackStarted, 0, &attackB);
    stats->record(BattleStatistics::kEventAttackStarted, 1, &attackUnnamed);

    // A reference, not a copy: the last check of this test sees a later attack through it without
    // asking again.
    const auto& side0 = stats->getSide(0);
    EXPECT_EQ(side0.attackCount, 3);
    ASSERT_EQ(side0.attackTally.size(), 2u);
    EXPECT_EQ(side0.attackTally.at("a"), 2);
    EXPECT_EQ(side0.attackTally.at("b"), 1);
    EXPECT_EQ(stats->getSide(1).attackCount, 1);
    EXPECT_EQ(stats->getSide(1).attackTally.at(""), 1);

    // A different attack type with the same header name joins the existing entry, raising b from 1
    // to 2.
    FakeAttackWithAccessor viaAccessor{std::make_shared<FakeStateWithAccessor>(FakeStateWithAccessor{"b"})};
    stats->record(BattleStatistics::kEventAttackStarted, 0, &viaAccessor);
    EXPECT_EQ(side0.attackTally.at("b"), 2);
}

// The tallies live in storage the statistics made before the fight, also after a reset: a name's
// first use in a round takes nothing from the heap.
TEST_F(BattleStatisticsTest, TalliesKeepTheirNamesInTheStatisticsOwnStorage) {
    // At 40 characters the name does not fit a usual short-string buffer, so its characters need
    // allocated memory and the allocator checks below mean something.
    auto longName = std::make_shared<FakeState>(FakeState{"a_header_name_longer_than_a_short_string"});
    FakeAttack attack{longName};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The reset at the end of the loop body turns recording off, so the second round has to
        // turn it on again.
        stats->setRecording(true);
        stats->record(BattleStatistics::kEventAttackStarted, 0, &attack);
        const auto& tally = stats->getSide(0).attackTally;
        ASSERT_EQ(tally.size(), 1u);
        EXPECT_EQ(tally.begin()->first, "a_header_name_longer_than_a_short_string");
        EXPECT_NE(tally.get_allocator().resource(), std::pmr::new_delete_resource());
        // The key strings must draw on the tally's own memory resource; if they used the default
        // one, a long name would still go to the heap.
        EXPECT_EQ(tally.begin()->first.get_allocator().resource(), tally.get_allocator().resource());
        stats->reset();
    }
}

TEST_F(BattleStatisticsTest, AttacksWhoseOwnerStateIsGoneAreNotCounted) {
    auto state = std::make_shared<FakeState>(FakeState{"a"});
    FakeAttack attack{state};
    // This was the last strong reference, so the attack's weak pointer expires here.
    state.reset();  // killed, or moved on to another header
    stats->record(BattleStatistics::kEventAttackStarted, 0, &attack);
    // A typed null and a bare nullptr have different types and may resolve to different overloads,
    // so both are tried.
    const FakeAttack* none = nullptr;
    stats->record(BattleStatistics::kEventAttackStarted, 0, none);
    stats->record(BattleStatistics::kEventAttackStarted, 0, nullptr);
    EXPECT_EQ(stats->getSide(0).attackCount, 0);
    EXPECT_TRUE(stats->getSide(0).attackTally.empty());
}

TEST_F(BattleStatisticsTest, EventsThatChangeNothing) {
    auto state = std::make_shared<FakeState>(FakeState{"a"});
    FakeAttack attack{state};
    // The lambdas capture nothing, which lets them convert to this plain function pointer; what
    // they work on comes in as arguments.
    struct Case {
        const char* what;
        void (*report)(BattleStatistics&, FakeAttack&);
    };
    // Ids 0 to 3 and sides 0 and 1 are valid. Each row but the last breaks one thing: the side,
    // the id, or the kind of value that goes with the id, such as a length for an attack start.
    const Case cases[] = {
        {"side 2", [](BattleStatistics& s, FakeAttack& a) { s.record(0, 2, &a); }},
        {"side -1", [](BattleStatistics& s, FakeAttack&) { s.record(3, -1); }},
        {"id 4", [](BattleStatistics& s, FakeAttack& a) { s.record(4, 0, &a); }},
        {"id -1", [](BattleStatistics& s, FakeAttack&) { s.record(-1, 0, 7); }},
        {"combo without length", [](BattleStatistics& s, FakeAttack&) { s.record(2, 0); }},
        {"attack with a length", [](BattleStatistics& s, FakeAttack&) { s.record(0, 0, 3); }},
        {"flagged hit with a value", [](BattleStatistics& s, FakeAttack& a) { s.record(3, 0, &a); }},
        {"recording off",
         [](BattleStatistics& s, FakeAttack& a) {
             s.setRecording(false);
             s.record(0, 0, &a);
             s.record(1, 0, &a);
             s.record(2, 0, 9);
             s.record(3, 0);
             s.recordAttackStarted(0, "x");
             // Restores the fixture's setting, so that a case added after this one would still
             // meet a recording instance.
             s.setRecording(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one instance with no reset between them, so a count that slips through
        // shows up in the later cases too; the first label reported is the one at fault.
        c.report(*stats, attack);
        // Both sides are read because an event with a bad side index could also land on the wrong
        // one.
        for (int side = 0; side < 2; ++side) {
            const auto& record = stats->getSide(side);
            EXPECT_EQ(record.attackCount, 0);
            EXPECT_EQ(record.hitCount, 0);
            EXPECT_EQ(record.flaggedHitCount, 0);
            EXPECT_EQ(record.maxCombo, 0u);
            EXPECT_TRUE(record.attackTally.empty());
        }
    }
}

TEST_F(BattleStatisticsTest, HitsCombosAndFlaggedHits) {
    // Its owner is empty. Landed hits count all the same, whereas an attack start without an owner
    // state does not.
    FakeAttack attack;
    stats->record(BattleStatistics::kEventHitLanded, 0, &attack);
    stats->record(BattleStatistics::kEventHitLanded, 0, &attack);
    stats->record(BattleStatistics::kEventHitLanded, 1, &attack);
    stats->record(BattleStatistics::kEventFlaggedHitTaken, 0);
    // The longest combo is kept, not the latest: 3, 5, 4 leaves 5 on side 0, and 5, 3 leaves 5 on
    // side 1.
    stats->record(BattleStatistics::kEventComboEnded, 0, 3);
    stats->record(BattleStatistics::kEventComboEnded, 0, 5);
    stats->record(BattleStatistics::kEventComboEnded, 0, 4);
    stats->record(BattleStatistics::kEventComboEnded, 1, 5);
    stats->record(BattleStatistics::kEventComboEnded, 1, 3);

    // The summary covers side 0 alone: side 1's hit is not added in, so the hit entry is 2 and not
    // 3.
    int out[5] = {};
    stats->getSummary(out);
    EXPECT_EQ(out[0], 0);  // attackCount
    EXPECT_EQ(out[1], 2);  // hitCount
    EXPECT_EQ(out[2], 5);  // maxCombo
    EXPECT_EQ(out[3], 1);  // flaggedHitCount
    EXPECT_EQ(out[4], 0);  // reserved
    EXPECT_EQ(stats->getSide(1).hitCount, 1);
    EXPECT_EQ(stats->getSide(1).maxCombo, 5u);

    // Combo lengths compare unsigned: a negative length is the largest.
    stats->record(BattleStatistics::kEventComboEnded, 1, -1);
    // As an unsigned 32-bit value -1 is 4294967295, which beats the 5 stored before.
    EXPECT_EQ(stats->getSide(1).maxCombo, 0xFFFFFFFFu);
}

TEST_F(BattleStatisticsTest, CountersAddUpOverRoundsUntilReset) {
    auto state = std::make_shared<FakeState>(FakeState{"punch"});
    FakeAttack attack{state};
    // Round 1: three attacks, then the fight stops.
    for (int i = 0; i < 3; ++i) stats->record(0, 0, &attack);
    stats->setRecording(false);
    // Dropped because recording is off, so the total is 3 + 0 + 2 = 5. Switching recording off and
    // on leaves the earlier counts in place.
    stats->record(0, 0, &attack);
    // Round 2: recording on again, two more.
    stats->setRecording(true);
    for (int i = 0; i < 2; ++i) stats->record(0, 0, &attack);
    EXPECT_EQ(stats->getSide(0).attackCount, 5);
    EXPECT_EQ(stats->getSide(0).attackTally.at("punch"), 5);

    // Gives side 1 something to lose, so that the reset is checked on both sides.
    stats->record(2, 1, 7);
    stats->reset();
    // A reset also stops recording; whoever resets between fights has to turn it on again.
    EXPECT_FALSE(stats->isRecording());
    EXPECT_EQ(stats->getSide(0).attackCount, 0);
    EXPECT_TRUE(stats->getSide(0).attackTally.empty());
    EXPECT_EQ(stats->getSide(1).maxCombo, 0u);
}

TEST_F(BattleStatisticsTest, OtherSideIndexesReadSideZero) {
    stats->record(3, 0);
    // Reading with a bad index falls back to side 0's own record, as the equal addresses show,
    // while recording with a bad index is dropped.
    EXPECT_EQ(&stats->getSide(5), &stats->getSide(0));
    EXPECT_EQ(stats->getSide(-3).flaggedHitCount, 1);
    // A frame callback with null arguments has to leave the counters alone.
    stats->onFrame(nullptr, nullptr);
    EXPECT_EQ(stats->getSide(0).flaggedHitCount, 1);
}

}  // namespace
