// One CPU phase against a scripted opponent: recovery mashing, reactions, the threat reaction and
// the weighted choice of actions.
#include "versus/cpu_ai.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "base/sys/random_generator.h"
#include "cpu_fake_fighter_view.h"
#include "versus/cpu_ai_action.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;

constexpr uint32_t kRecover = 0x2000;
constexpr uint32_t kSpecial = 0x200000;
// The same word as command 1 of the fixture, so seeing it means the fighter plays its default
// action and not a reaction.
constexpr uint32_t kActionKeys = 0x1;

// The first seed from 1 whose generator satisfies the test.
int32_t seedWhere(const std::function<bool(RandomGenerator&)>& wanted) {
    // Each seed gets a fresh generator, so the predicate must take its draws in the same order as
    // the phase will.
    for (int32_t seed = 1; seed < 100000; ++seed) {
        RandomGenerator generator(seed);
        if (wanted(generator)) return seed;
    }
    // This marks the test as failed but does not stop it, so a seed still has to be returned.
    ADD_FAILURE() << "no seed found";
    return 1;
}

// A draw of 2^30 gives exactly 50, so chance 50 succeeds and 49 fails. Chance 100 succeeds even
// for the largest draw, which rounds up to 2^31 as a float. Chance -1 fails for any draw from 0
// up.
bool rollSucceeds(int32_t percent, int32_t draw) {
    return static_cast<float>(percent) >= static_cast<float>(draw) * 100.0f / 2147483648.0f;
}

// Holds one phase with its tables and two fake fighters. makeAi copies tables_, weights_ and
// reactions_ into the phase, so a test must change them before calling it. The fighters are read
// live and may change between frames.
class CpuAITest : public ::testing::Test {
protected:
    CpuAITest() {
        // One endless plain action of category 1 unless a test says otherwise.
        tables_.commands = {command(1, kActionKeys), command(2, 0x2), command(3, 0x4)};
        tables_.actions = {actionRecord(1, 10, 1, -1, 1)};
        // Equal lowest and highest delays of 6 leave nothing to chance in the reaction delay.
        tables_.parameters = {2.0f, 6, 6, 0};
        // Minus one rather than 0, because a chance of 0 would still succeed on a draw of 0.
        reactions_.fill(-1);
    }

    // Builds the phase from one management record (or the given ones) and seeds its generator.
    CpuAI& makeAi(int32_t seed = 1, std::vector<CpuAIManagementData> records = {}) {
        // When a test passes its own records, weights_ and reactions_ are not used. Those records
        // need group 7 to be found below.
        if (records.empty()) {
            CpuAIManagementData record = managementRecord(1, 7, 100);
            std::copy(weights_.begin(), weights_.end(), record.categoryWeight);
            std::copy(reactions_.begin(), reactions_.end(), record.reactionPercent);
            records.push_back(record);
        }
        tables_.management = std::move(records);
        // The lookup hands out pointers to records, so the fixture keeps the resource alive next
        // to the phase.
        data_ = tables_.build();
        ai_ = std::make_unique<CpuAI>(fighters_.own);
        ai_->init(data_->findByManagementGroup(7), true, 0, *data_);
        // Seeding comes after init, so the first draw a test predicts is the first one its frames
        // take.
        ai_->random().seed(seed);
        return *ai_;
    }

    // One battle frame: the update decides, then the keys are read. Tests count their frames in
    // these calls.
    uint32_t frame() {
        ai_->update();
        return ai_->getKeys();
    }
    std::vector<uint32_t> frames(int count) {
        std::vector<uint32_t> keys;
        for (int i = 0; i < count; ++i) keys.push_back(frame());
        return keys;
    }

    CpuTables tables_;
    // Category n uses index n - 1, so by default all the weight lies on category 1.
    std::array<int32_t, 6> weights_{100, 0, 0, 0, 0, 0};
    std::array<int32_t, 10> reactions_{};
    std::shared_ptr<CpuAIDataResource> data_;
    std::unique_ptr<CpuAI> ai_;
    FakeFighterPair fighters_;
};

// The two records add six weights each, giving twelve weights and twelve categories in record
// order. Before the first update the phase has no action and already counts as finished.
TEST_F(CpuAITest, InitTakesThePhaseFromItsFirstRecord) {
    CpuAIManagementData first = managementRecord(1, 7, 80, {1, 2, 3, 4, 5, 6});
    CpuAIManagementData second = managementRecord(2, 7, 80, {7, 8, 9, 10, 11, 12});
    CpuAI& ai = makeAi(1, {first, second});
    EXPECT_EQ(ai.managementGroupId(), 7);
    EXPECT_EQ(ai.hpPercent(), 80);
    EXPECT_THAT(ai.categoryWeights(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(ai.categories().size(), 12u);
    EXPECT_FALSE(ai.hasAction());
    EXPECT_TRUE(ai.isFinished());
}

// Categories 1 to 6 have a slot, so 9 and 0 have nowhere to go. Category 2 is found at index 1.
TEST_F(CpuAITest, ActionsGoToTheirCategoryOncePerRunOfRecords) {
    tables_.actions = {actionRecord(1, 10, 1, 1, 2), actionRecord(2, 10, 2, 1, 2),
                       actionRecord(3, 11, 1, 1, 9), actionRecord(4, 12, 1, 1, 0),
                       actionRecord(5, 10, 3, 1, 2)};
    CpuAI& ai = makeAi();
    ASSERT_EQ(ai.categories().size(), 6u);
    // Action 10 twice: its records 1-2 and again at record 5; 11 (category 9) and 12 (0) are left out.
    ASSERT_EQ(ai.categories()[1].size(), 2u);
    EXPECT_EQ(ai.categories()[1][0]->actionId, 10);
    // Records 1, 2 and 5 all belong to the entry, although record 5 comes after other actions and
    // also opens an entry of its own.
    EXPECT_EQ(ai.categories()[1][0]->commands().size(), 3u) << "every record of the action";
    for (size_t i = 0; i < ai.categories().size(); ++i) {
        if (i != 1) {
            EXPECT_TRUE(ai.categories()[i].empty()) << i;
        }
    }
}

// The management record carries set 5, so action 11 of set 5 is taken and action 10 of set 4 is
// not. The 0 that makeAi passes to init matches neither.
TEST_F(CpuAITest, ThePhasesOwnActionSetWinsOverTheDefault) {
    tables_.actions = {actionRecord(1, 10, 1, -1, 1, 10, 4), actionRecord(2, 11, 2, -1, 1, 10, 5)};
    CpuAIManagementData record = managementRecord(1, 7, 100, {100}, {}, 5);
    CpuAI& ai = makeAi(1, {record});
    ASSERT_EQ(ai.categories()[0].size(), 1u);
    EXPECT_EQ(ai.categories()[0][0]->actionId, 11);
}

// The recovery mash with the delay the table chose (delay table {0, 20, 40, 60}).
TEST_F(CpuAITest, MashWithDelayZeroStartsAtOnce) {
    // Draws: the hold roll, then the delay.
    const int32_t seed = seedWhere([](RandomGenerator& g) {
        // The hold roll fails here, as its chance is -1, but it still uses up a draw.
        g.next();
        return g.next() % 4 == 0;
    });
    makeAi(seed);
    fighters_.own.set({10});
    // The key is pressed on even counts and released on odd ones, so even without a delay the
    // first frame is 0.
    EXPECT_THAT(frames(6), ElementsAre(0, kRecover, 0, kRecover, 0, kRecover));
}

TEST_F(CpuAITest, MashWithDelayFortyWaitsForTheFall) {
    const int32_t seed = seedWhere([](RandomGenerator& g) {
        g.next();
        // Remainder 2 picks the third entry of the delay table, 40.
        return g.next() % 4 == 2;
    });
    makeAi(seed);
    fighters_.own.set({11});
    // These 50 frames are longer than the delay, so a count that began with the hit would have
    // pressed by now.
    EXPECT_THAT(frames(50), Each(0u)) << "no mash before the fall";
    fighters_.own.set({3});
    const std::vector<uint32_t> keys = frames(42);
    // The count starts at the fall: 39 quiet frames, then a press on count 40, which is index 39,
    // and on each even count after it.
    for (int i = 0; i < 39; ++i) EXPECT_EQ(keys[i], 0u) << i;
    EXPECT_EQ(keys[39], kRecover) << "the fortieth count";
    EXPECT_EQ(keys[40], 0u);
    EXPECT_EQ(keys[41], kRecover);
}

TEST_F(CpuAITest, AHeldMashGoesOnAfterTheHit) {
    // Index 9 is the chance that the mash is held. A successful roll adds a draw for the length,
    // which moves the delay to the third draw.
    reactions_[9] = 100;
    int32_t hold = 0;
    // Draws: the hold roll, the hold, then the delay (0 here).
    const int32_t seed = seedWhere([&](RandomGenerator& g) {
        g.next();
        // The search stops at the accepted seed, so hold keeps the length that this seed will give
        // the phase.
        hold = std::array<int32_t, 4>{5, 10, 15, 20}[g.next() % 4];
        return g.next() % 4 == 0 && hold >= 10;
    });
    makeAi(seed);
    fighters_.own.set({12});
    frames(3);
    fighters_.own.clear({12});
    // Longer than the longest hold of 20, so at least five quiet frames are checked at the end.
    const std::vector<uint32_t> keys = frames(25);
    for (int i = 1; i <= 25; ++i) {
        const bool mashing = i <= hold;
        // The rhythm runs on from the three frames under the hit: free frame 1 is count 4 and
        // presses. With hold 10 the last press falls on free frame 9, count 12.
        const uint32_t expected = mashing && (3 + i) % 2 == 0 ? kRecover : 0;
        EXPECT_EQ(keys[i - 1], expected) << "free frame " << i << " of hold " << hold;
    }
}

// Flag 20 lets the fighter act and flag 10 marks the hit. The action must be gone after a single
// frame.
TEST_F(CpuAITest, BeingHitDropsTheAction) {
    makeAi();
    fighters_.own.set({20});
    EXPECT_EQ(frame(), kActionKeys);
    EXPECT_TRUE(ai_->hasAction());
    fighters_.own.clear({20});
    fighters_.own.set({10});
    frame();
    EXPECT_FALSE(ai_->hasAction());
}

// One reaction at a time against the opponent's flags; every other reaction chance is -1.
struct ReactionCase {
    const char* what;
    std::vector<uint32_t> oppFlags;
    std::vector<std::pair<int, int32_t>> percents;  // reaction index, chance
    // The test sets a reaction distance of 2.0, so 1.0 counts as in range and 5.0 as out of range.
    float oppX;
    // Kinds fill the slots in this order, and slot n is pressed with 0x10000 shifted left by n.
    // With {0, 1}, kind 1 sits in the second slot and gives 0x20000.
    std::vector<int8_t> readyKinds;
    bool gaugeFull;
    // Contains 0 where the answer is tapped and released, or where nothing can be pressed.
    std::set<uint32_t> allowed;
};

class CpuAIReactionTest : public CpuAITest, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(CpuAIReactionTest, AnswersTheOpponent) {
    const ReactionCase& c = GetParam();
    // Must come before makeAi, which copies the chances into the management record.
    for (const auto& [index, percent] : c.percents) reactions_[index] = percent;
    // No delay and a room chance of -1, so a threat is answered on the first frame and never with
    // the jump.
    tables_.parameters = {2.0f, 0, 0, -1};
    makeAi(3);
    // With the fighter free to act, a declined reaction shows up as the action's keys instead of
    // silence.
    fighters_.own.set({20});
    fighters_.opp.x = c.oppX;
    for (int8_t kind : c.readyKinds) fighters_.own.addReadySlot(kind);
    if (c.gaugeFull) fighters_.own.gauge = fighters_.own.gaugeMax;
    fighters_.opp.flags.insert(c.oppFlags.begin(), c.oppFlags.end());
    std::set<uint32_t> nonZero;
    for (int i = 0; i < 8; ++i) {
        const uint32_t keys = frame();
        EXPECT_TRUE(c.allowed.count(keys)) << c.what << ": frame " << i << " keys 0x" << std::hex << keys;
        if (keys != 0) nonZero.insert(keys);
    }
    // For flag 22 both 0x820 and 0x200 are allowed, but mixing them within the eight frames fails:
    // the choice is made once per trigger.
    EXPECT_LE(nonZero.size(), 1u) << c.what << ": one answer while the trigger lasts";
}

// Some pairs differ in one detail. An accepted flag 23 with nothing ready stays silent, while flag
// 27 with nothing ready lets the action go on. Flag 11 is answered even at 5.0, whereas flags 23,
// 27 and 35 need the opponent in range. Flag 9 counts for reaction 6 only together with flag 1.
INSTANTIATE_TEST_SUITE_P(
    Reactions, CpuAIReactionTest,
    ::testing::Values(
        ReactionCase{"flag 23, skill", {23}, {{1, 100}}, 1.0f, {3, 0}, false, {0x10000}},
        ReactionCase{"flag 24, skill", {24}, {{1, 100}}, 1.0f, {3}, false, {0x10000}},
        ReactionCase{"flag 23, gauge", {23}, {{1, 100}}, 1.0f, {}, true, {kSpecial}},
        ReactionCase{"flag 23, nothing ready", {23}, {{1, 100}}, 1.0f, {}, false, {0}},
        ReactionCase{"flag 23, guard", {23}, {{0, 100}}, 1.0f, {0}, false, {kRecover}},
        ReactionCase{"flag 23, declined", {23}, {}, 1.0f, {0}, false, {kActionKeys}},
        ReactionCase{"flag 23 out of range", {23}, {{1, 100}, {0, 100}}, 5.0f, {0}, false, {kActionKeys}},
        ReactionCase{"surge blow", {35}, {{4, 100}}, 1.0f, {}, false, {kRecover}},
        ReactionCase{"surge blow out of range", {35}, {{4, 100}}, 5.0f, {}, false, {kActionKeys}},
        ReactionCase{"flag 11, skill", {11}, {{8, 100}}, 5.0f, {1}, false, {0x10000}},
        ReactionCase{"flag 11, no skill", {11}, {{8, 100}}, 1.0f, {}, false, {0x820, 0}},
        ReactionCase{"damage flag 10", {10}, {{7, 100}}, 1.0f, {2}, false, {0x10000}},
        ReactionCase{"damage flag 12", {12}, {{7, 100}}, 1.0f, {2}, false, {0x10000}},
        ReactionCase{"damage flag 8", {8}, {{7, 100}}, 1.0f, {}, false, {0x820, 0}},
        ReactionCase{"flags 9 and 1, kind 1", {9, 1}, {{6, 100}}, 1.0f, {0, 1}, false, {0x20000}},
        ReactionCase{"flags 9 and 1, no kind 1", {9, 1}, {{6, 100}}, 1.0f, {0}, false, {0x820, 0}},
        ReactionCase{"status 9 alone", {9}, {{6, 100}}, 1.0f, {0, 1}, false, {kActionKeys}},
        ReactionCase{"flag 22", {22}, {{5, 100}}, 1.0f, {}, false, {0x820, 0x200, 0}},
        ReactionCase{"flag 27, skill", {27}, {{2, 100}}, 1.0f, {4}, false, {0x10000}},
        ReactionCase{"flag 27, gauge", {27}, {{2, 100}}, 1.0f, {}, true, {kSpecial}},
        ReactionCase{"flag 27, nothing", {27}, {{2, 100}}, 1.0f, {}, false, {kActionKeys}},
        ReactionCase{"flag 27 out of range", {27}, {{2, 100}}, 5.0f, {0}, false, {kActionKeys}},
        ReactionCase{"threat before flag 23", {28, 23}, {{3, 100}, {0, 100}}, 1.0f, {0}, false, {0x10000}},
        ReactionCase{"declined threat", {28}, {{3, -1}}, 1.0f, {0}, false, {kActionKeys}}));

// Index 5 answers flag 22 and index 8 answers flag 11. Flag 22 is still set when flag 11 arrives,
// and the action is dropped all the same.
TEST_F(CpuAITest, AcceptedReactionsDropTheActionButFlag22KeepsIt) {
    reactions_[8] = 100;
    reactions_[5] = 100;
    makeAi();
    fighters_.own.set({20});
    frame();
    ASSERT_TRUE(ai_->hasAction());
    fighters_.opp.set({22});
    frame();
    EXPECT_TRUE(ai_->hasAction());
    fighters_.opp.set({11});
    ai_->update();
    ai_->getKeys();
    EXPECT_FALSE(ai_->hasAction());
}

// The roll: chance p succeeds when p >= r x 100 / 2^31 for the draw r.
TEST_F(CpuAITest, PercentRollsFollowTheDraw) {
    for (const int32_t percent : {0, 1, 25, 50, 75, 99, 100}) {
        int accepted = 0;
        for (int32_t seed = 1; seed <= 400; ++seed) {
            reactions_[8] = percent;
            makeAi(seed);
            // The fighters outlive each makeAi call, so slots from earlier rounds would pile up.
            fighters_.own.slots.clear();
            fighters_.own.addReadySlot(0);
            fighters_.opp.flags = {11};
            // The phase spends its first draw on this roll, so a fresh generator with the same
            // seed foretells the result.
            const bool expected = rollSucceeds(percent, RandomGenerator(seed).next());
            const bool got = frame() == 0x10000;
            EXPECT_EQ(got, expected) << percent << "% seed " << seed;
            accepted += got ? 1 : 0;
        }
        // With 400 seeds at 50% the standard deviation is 0.025, so 0.08 leaves about three of
        // them. The seeds are fixed, so the share is the same on each run.
        EXPECT_NEAR(accepted / 400.0, percent / 100.0, 0.08) << percent;
    }
}

TEST_F(CpuAITest, ADeclinedReactionRollsAgainOnANewTrigger) {
    reactions_[8] = 50;
    const int32_t seed = seedWhere([](RandomGenerator& g) {
        const int32_t first = g.next();
        // The two draws must be adjacent: the frames in which the declined trigger lasts, and the
        // one without it, may not use any.
        return !rollSucceeds(50, first) && rollSucceeds(50, g.next());
    });
    makeAi(seed);
    fighters_.own.addReadySlot(0);
    fighters_.opp.set({11});
    EXPECT_THAT(frames(3), ElementsAre(0, 0, 0)) << "declined while it lasts";
    fighters_.opp.clear({11});
    // The phase needs a frame without the flag to see that the trigger has ended. Otherwise
    // setting it again would look like the same one.
    frame();
    fighters_.opp.set({11});
    EXPECT_EQ(frame(), 0x10000u);
}

// The opponent attacks in range; the fighter answers with its best ready skill after the delay.
TEST_F(CpuAITest, TheThreatReactionFiresAfterItsDelayAndOnceMoreAtTheEnd) {
    reactions_[3] = 100;
    tables_.parameters = {2.0f, 6, 6, 0};
    makeAi(5);
    // The charging slots take the first two places, so the ready skill is in the third and its key
    // is 0x40000.
    fighters_.own.addChargingSlot(0);
    fighters_.own.addChargingSlot(4);
    fighters_.own.addReadySlot(2);
    fighters_.opp.set({28});
    const std::vector<uint32_t> during = frames(10);
    // Frames 0 to 5 wait out the delay of 6 and the key comes from frame 6 on. After the flag
    // clears it is pressed for one more frame.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(during[i], 0u) << i;
    for (int i = 6; i < 10; ++i) EXPECT_EQ(during[i], 0x40000u) << i;
    fighters_.opp.clear({28});
    EXPECT_THAT(frames(3), ElementsAre(0x40000, 0, 0));
}

TEST_F(CpuAITest, TheThreatReactionPrefersAFullGauge) {
    reactions_[3] = 100;
    tables_.parameters = {2.0f, 0, 0, -1};
    makeAi();
    fighters_.own.addReadySlot(2);
    fighters_.own.gauge = fighters_.own.gaugeMax;
    fighters_.opp.set({31});
    EXPECT_THAT(frames(3), Each(kSpecial));
}

// Kind 0 is the third slot added, so it is pressed with 0x40000. Neither slot order nor the
// highest number decides.
TEST_F(CpuAITest, TheThreatReactionChoosesTheBestKind) {
    reactions_[3] = 100;
    tables_.parameters = {2.0f, 0, 0, -1};
    makeAi();
    fighters_.own.addReadySlot(1);
    fighters_.own.addReadySlot(3);
    fighters_.own.addReadySlot(0);
    fighters_.own.addReadySlot(4);
    fighters_.opp.set({29});
    EXPECT_EQ(frame(), 0x40000u) << "kind 0 comes first of 1, 3, 0, 4";
}

// A delay of 30 is longer than the 20 frames watched, so a 0x100 among them cannot be a delayed
// answer. The ready skill's 0x10000 must not appear either.
TEST_F(CpuAITest, WithRoomToTheWallTheThreatReactionJumpsAtOnce) {
    reactions_[3] = 100;
    tables_.parameters = {2.0f, 30, 30, 100};
    makeAi();
    fighters_.own.addReadySlot(0);
    fighters_.opp.set({30});
    const std::vector<uint32_t> keys = frames(20);
    EXPECT_THAT(keys, Each(::testing::AnyOf(0u, 0x100u)));
    EXPECT_THAT(keys, ::testing::Contains(0x100u)) << "from the first frame, without the delay";
}

// The room chance is 100 as in the test before, so the fighter's position alone turns the jump
// into the skill. The gap of 0.8 is still in range.
TEST_F(CpuAITest, NearTheWallTheThreatReactionUsesTheSkill) {
    reactions_[3] = 100;
    tables_.parameters = {2.0f, 0, 0, 100};
    makeAi();
    fighters_.own.x = 16.8f;
    fighters_.opp.x = 16.0f;
    fighters_.own.addReadySlot(0);
    fighters_.opp.set({30});
    EXPECT_THAT(frames(3), Each(0x10000u));
}

// Delays from the table whose span does not fit an int.
TEST_F(CpuAITest, ExtremeReactionDelaysStayWithinRange) {
    reactions_[3] = 100;
    // The span from the lowest to the highest int is 4294967295. The second pair also has its
    // limits the wrong way round. No keys are expected here; the frames just have to run through.
    for (const auto& [low, high] : {std::pair{INT32_MIN, INT32_MAX}, std::pair{INT32_MAX, INT32_MIN}}) {
        tables_.parameters = {2.0f, low, high, -1};
        makeAi();
        fighters_.own.slots.clear();
        fighters_.own.addReadySlot(0);
        fighters_.opp.set({30});
        frames(5);
        fighters_.opp.clear({30});
        frames(2);
    }
}

// Without flag 20 the phase stays idle, yet it picks an action on the first frame after the flag
// is set.
TEST_F(CpuAITest, NoActionStartsUnlessTheFighterIsFree) {
    makeAi();
    EXPECT_THAT(frames(5), Each(0u));
    EXPECT_FALSE(ai_->hasAction());
    fighters_.own.set({20});
    EXPECT_EQ(frame(), kActionKeys);
}

// Flag 3 on the opponent drops the action and sets a latch that outlasts the flag. Flag 16 is what
// lets actions start again.
TEST_F(CpuAITest, NoNewActionWhileTheOpponentIsDown) {
    makeAi();
    fighters_.own.set({20});
    EXPECT_EQ(frame(), kActionKeys);
    fighters_.opp.set({3});
    EXPECT_EQ(frame(), 0u) << "the fall drops the action";
    fighters_.opp.clear({3});
    EXPECT_THAT(frames(3), Each(0u)) << "still latched";
    fighters_.opp.set({16});
    EXPECT_EQ(frame(), kActionKeys);
}

// Two actions of category 1 (keys 0x1, weight 1, and 0x2, weight 3), one of category 2 (0x4), each
// one frame long, so that every frame is a new choice.
class CpuAIChoiceTest : public CpuAITest {
protected:
    // Runs after the base constructor and replaces its endless action. Flag 20 is set here because
    // each choice needs a free fighter.
    CpuAIChoiceTest() {
        tables_.actions = {actionRecord(1, 10, 1, 1, 1, 1), actionRecord(2, 11, 2, 1, 1, 3),
                           actionRecord(3, 12, 3, 1, 2, 5)};
        fighters_.own.set({20});
    }

    // Frames without keys are counted under 0, so a missing 0 entry means that no frame was idle.
    std::map<uint32_t, int> tally(int count) {
        std::map<uint32_t, int> seen;
        for (uint32_t keys : frames(count)) ++seen[keys];
        return seen;
    }
};

// With a weight sum of 0 there is nothing to draw by, and category 1 is used. Its own actions are
// still drawn, as at() needs both keys to occur.
TEST_F(CpuAIChoiceTest, ZeroWeightsAlwaysUseTheFirstCategory) {
    weights_ = {0, 0, 0, 0, 0, 0};
    makeAi();
    const auto seen = tally(400);
    EXPECT_EQ(seen.count(0x4), 0u);
    EXPECT_EQ(seen.at(0x1) + seen.at(0x2), 400);
}

TEST_F(CpuAIChoiceTest, CategoriesAndActionsFollowTheirWeights) {
    weights_ = {40, 60, 0, 0, 0, 0};
    makeAi(11);
    const auto seen = tally(4000);
    // Category 2 has 60 of 100, so 0.6. Within category 1, action 11 has weight 3 of 1 + 3, so
    // 0.75.
    EXPECT_NEAR(seen.at(0x4) / 4000.0, 0.6, 0.03);
    EXPECT_NEAR(seen.at(0x2) / double(seen.at(0x1) + seen.at(0x2)), 0.75, 0.03);
}

// All the weight is on category 3, which has no actions. The phase then stays idle and does not
// turn to a filled category.
TEST_F(CpuAIChoiceTest, AnEmptyCategoryGivesNoAction) {
    weights_ = {0, 0, 100, 0, 0, 0};
    makeAi();
    EXPECT_THAT(frames(5), Each(0u));
    EXPECT_FALSE(ai_->hasAction());
}

TEST_F(CpuAIChoiceTest, WhenNoActionCanStartTheLastPickRunsAnyway) {
    fighters_.opp.x = 10.0f;  // too far for the close categories
    makeAi();
    const auto seen = tally(50);
    EXPECT_EQ(seen.count(0), 0u);
}

// A heavy action of category 5 needs the full gauge; a light one of category 1 needs nothing.
TEST_F(CpuAIChoiceTest, AStartableActionIsPreferred) {
    // The weight of 1000 counts only against actions of the same category. With the gauge full the
    // heavy action therefore gets half the frames, as the category weights of 50 and 50 say.
    tables_.actions = {actionRecord(1, 10, 1, 1, 5, 1000), actionRecord(2, 11, 2, 1, 1, 1)};
    weights_ = {50, 0, 0, 0, 50, 0};
    makeAi();
    const auto without = tally(100);
    EXPECT_EQ(without.size(), 1u);
    EXPECT_EQ(without.count(0x2), 1u) << "picks that cannot start are tried again";
    // The same phase goes on, so the gauge is looked at when an action is chosen and not when the
    // phase is built.
    fighters_.own.gauge = fighters_.own.gaugeMax;
    const auto with = tally(400);
    EXPECT_NEAR(with.at(0x1) / 400.0, 0.5, 0.08);
}

// The new action is there right after reset, without another update, and stands at its first
// command.
TEST_F(CpuAITest, ResetDropsTheActionAndChoosesAgain) {
    makeAi();
    fighters_.own.set({20});
    frame();
    ai_->reset();
    EXPECT_TRUE(ai_->hasAction());
    EXPECT_EQ(ai_->currentActionId(), 10);
    EXPECT_EQ(ai_->currentCommandId(), 1);
}

// All reaction chances are 100 and a skill is ready, so the plain action keys show that no
// reaction fires while the opponent has no status.
TEST_F(CpuAITest, WithoutAnOpponentStatusOnlyTheActionSpeaks) {
    reactions_.fill(100);
    makeAi();
    fighters_.own.set({20});
    fighters_.own.addReadySlot(0);
    fighters_.opp.statusPresent = false;
    EXPECT_THAT(frames(4), Each(kActionKeys));
}

}  // namespace
