// The fighter's four buff slots: adding from the common buff table, the per-step tick with its
// timers, rolls and effects, compaction, the damage modifiers and the host's view of a slot.
#include "fighter/buff_controller.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../battle/battle_flow_fixture.h"
#include "base/sys/random_generator.h"
#include "battle/battle_controller.h"
#include "fighter/buff_table.h"
#include "fighter/common_resource_set.h"
#include "fighter/fighter_pair_hooks.h"
#include "fighter/player_character.h"
#include "scripted_fighter.h"
#include "versus/player_interface_impl.h"

namespace {

// Builds a table without a loader, so the state is set to loaded by hand; add() refuses a table in
// any earlier state such as kLoading. The parse check does not stop the test: bad JSON is reported
// with its text and the table is still returned.
std::shared_ptr<BuffTableResourceData> parsedTable(const std::string& json) {
    auto table = std::make_shared<BuffTableResourceData>();
    EXPECT_TRUE(table->parse(json.data(), json.size())) << json;
    table->setState(vesk::ResourceData::kLoaded);
    return table;
}

// Puts the table into the common resource set's buff-table handle.
void installTable(CommonResourceSet& common, std::shared_ptr<BuffTableResourceData> table) {
    common.buffTable.bind(vesk::ResourceHandleBase<vesk::ResourceData>(std::move(table)));
}

// Drives one fighter's slots directly, without a battle or an opponent. The buff table is reached
// through the CommonResourceSet singleton, so that set is recreated for each test and a table from
// one test cannot serve the next. A test installs its table first, then adds buffs by id, then
// ticks.
class BuffControllerTest : public testing::Test {
protected:
    void SetUp() override {
        CommonResourceSet::destroyInstance();
        common_ = CommonResourceSet::createInstance();
        // update() does nothing while this is 0, so the ticks in the tests below depend on it.
        fighter_.buffsEnabled = 1;
        fighter_.hp = 100.0f;
        fighter_.maxHp = 100.0f;
        fighter_.barrier = 0.0f;
    }
    void TearDown() override { CommonResourceSet::destroyInstance(); }

    void useTable(const std::string& json) { installTable(*common_, parsedTable(json)); }
    void tick(int times = 1, float timeScale = 1.0f) {
        for (int i = 0; i < times; ++i) fighter_.buffs.update(fighter_, timeScale);
    }
    const BuffSlot& slot(size_t i) const { return fighter_.buffs.slots()[i]; }
    // Gives the types in slot order with 0 for an empty slot, so one comparison checks which buffs
    // are held, their order and that no gap lies between them.
    std::vector<int32_t> types() const {
        std::vector<int32_t> out;
        for (const BuffSlot& s : fighter_.buffs.slots()) out.push_back(s.type);
        return out;
    }

    // Not owned: it points at the singleton and dangles once destroyInstance() has run, which is
    // why a test that destroys the set early also clears it.
    CommonResourceSet* common_ = nullptr;
    PlayerCharacter fighter_{0};
};

TEST_F(BuffControllerTest, SlotsStartEmpty) {
    for (const BuffSlot& s : fighter_.buffs.slots()) {
        EXPECT_EQ(s.type, 0);
        EXPECT_EQ(s.intervalFrames, -1.0f);
        EXPECT_EQ(s.ignoreAttribute, 0);
        EXPECT_EQ(s.icon, -1);
    }
}

TEST_F(BuffControllerTest, AddIsRefusedWithoutALoadedTableOrForAnUnknownId) {
    EXPECT_FALSE(fighter_.buffs.add(1, 0)) << "empty handle";

    // The entry is valid and has the id asked for, so only the loading state can cause the
    // refusal.
    auto loading = parsedTable(R"([{"id": 1, "type": 7, "effect_frame": -1}])");
    loading->setState(vesk::ResourceData::kLoading);
    installTable(*common_, loading);
    EXPECT_FALSE(fighter_.buffs.add(1, 0)) << "table not loaded";

    useTable(R"([{"id": 1, "type": 7, "effect_frame": -1}])");
    EXPECT_FALSE(fighter_.buffs.add(2, 0));
    EXPECT_FALSE(fighter_.buffs.add(-1, 0));
    EXPECT_EQ(types(), (std::vector<int32_t>{0, 0, 0, 0}));

    CommonResourceSet::destroyInstance();
    common_ = nullptr;
    EXPECT_FALSE(fighter_.buffs.add(1, 0)) << "no common set";
}

// The values in the table differ from the defaults of an empty slot, so a field that was not
// copied would show. Both elapsed timers are run-time state with no key in the entry and have to
// start at 0.
TEST_F(BuffControllerTest, AddCopiesTheEntryWithFreshTimers) {
    useTable(R"([{"id": 9, "type": 2, "effect_value": 2.5, "occur_rate": 40, "effect_frame": 300,
        "interval_frame": 30, "ignore_attr": 3, "event_hit": "evt_hit", "event_effect": "evt_poison",
        "icon": 12}])");
    ASSERT_TRUE(fighter_.buffs.add(9, 1));
    const BuffSlot& s = slot(0);
    EXPECT_EQ(s.type, 2);
    EXPECT_EQ(s.effectValue, 2.5f);
    EXPECT_EQ(s.occurRate, 40.0f);
    EXPECT_EQ(s.effectFrames, 300.0f);
    EXPECT_EQ(s.intervalFrames, 30.0f);
    EXPECT_EQ(s.elapsedFrames, 0.0f);
    EXPECT_EQ(s.intervalElapsed, 0.0f);
    EXPECT_EQ(s.ignoreAttribute, 3);
    EXPECT_EQ(s.icon, 12);
    EXPECT_EQ(s.hitEvent, "evt_hit");
    EXPECT_EQ(s.effectEvent, "evt_poison");
}

// The result of add() tells whether the id was found in a loaded table, not whether a slot was
// taken. Callers that need to know if the buff is held must look at the slots.
TEST_F(BuffControllerTest, AFighterOfTheIgnoredAttributeGetsNothingButTheAddSucceeds) {
    useTable(R"([{"id": 1, "type": 2, "effect_frame": -1, "ignore_attr": 3}])");
    EXPECT_TRUE(fighter_.buffs.add(1, 3));
    EXPECT_TRUE(slot(0).isEmpty());
    // Attribute 0 is never ignored.
    EXPECT_TRUE(fighter_.buffs.add(1, 0));
    EXPECT_EQ(slot(0).type, 2);
}

// Slots are matched by type, not by id. Ids 2 and 6 share type 8, so adding 6 overwrites slot 1
// instead of taking another. With four types held, id 5 has no slot to go to: it is dropped,
// nothing is pushed out, and add() still returns true.
TEST_F(BuffControllerTest, ASameTypeRefreshesItsSlotAndAFifthTypeIsDropped) {
    useTable(R"([{"id": 1, "type": 7, "effect_frame": -1, "icon": 1},
        {"id": 2, "type": 8, "effect_frame": 100, "icon": 2},
        {"id": 3, "type": 9, "effect_frame": -1},
        {"id": 4, "type": 10, "effect_frame": -1},
        {"id": 5, "type": 11, "effect_frame": -1},
        {"id": 6, "type": 8, "effect_frame": 50, "icon": 6},
        {"id": 7, "effect_frame": -1}])");
    for (int32_t id : {1, 2, 3, 4}) ASSERT_TRUE(fighter_.buffs.add(id, 0));
    // Brings the timer of slot 1 to 5 of its 100 frames, so that the 0 read after the refresh
    // proves a restart and not a timer that had not moved.
    tick(5);
    EXPECT_EQ(slot(1).elapsedFrames, 5.0f);

    EXPECT_TRUE(fighter_.buffs.add(5, 0));
    EXPECT_EQ(types(), (std::vector<int32_t>{7, 8, 9, 10}));

    EXPECT_TRUE(fighter_.buffs.add(6, 0));
    EXPECT_EQ(slot(1).icon, 6);
    EXPECT_EQ(slot(1).effectFrames, 50.0f);
    EXPECT_EQ(slot(1).elapsedFrames, 0.0f);

    // An entry of type 0 would take a slot and leave it looking empty.
    fighter_.buffs.clear();
    EXPECT_TRUE(fighter_.buffs.add(7, 0));
    EXPECT_EQ(types(), (std::vector<int32_t>{0, 0, 0, 0}));
}

// One row of the tick table: the fighter's state before, the buff entry, the number of steps at
// time scale 1, and the state after the last step. stillHeld tells whether slot 0 is still
// occupied then.
struct TickCase {
    const char* name;
    const char* entry;  // the JSON object of id 1
    float hp, barrier, maxHp;
    int steps;
    float expectedHp, expectedBarrier;
    bool stillHeld;
};

// Takes the fixture of the tests above, so a row starts with a fresh common set and empty slots
// and the rows do not depend on their order.
class BuffTickTest : public BuffControllerTest, public testing::WithParamInterface<TickCase> {};

TEST_P(BuffTickTest, EffectsAndTimers) {
    const TickCase& c = GetParam();
    useTable(std::string("[{\"id\": 1, ") + c.entry + "}]");
    fighter_.hp = c.hp;
    fighter_.barrier = c.barrier;
    fighter_.maxHp = c.maxHp;
    // The fighter has attribute 2 while add() is given 0. A buff with ignore_attr 2 therefore gets
    // past the check in add() and takes a slot, and the row for it proves that the tick checks the
    // fighter's own attribute again: three steps cost no hit points and the buff stays held.
    fighter_.attribute = 2;
    ASSERT_TRUE(fighter_.buffs.add(1, 0));
    tick(c.steps);
    EXPECT_FLOAT_EQ(fighter_.hp, c.expectedHp);
    // Damage goes to the barrier first: 50 against a barrier of 20 leaves 30 for the hit points,
    // so 100 becomes 70. A barrier buff may fill only the room up to maxHp: with 80 of 100 hit
    // points, a value of 30 gives 20. At 120 of 100 the room would be -20, so the limit becomes 0
    // and the barrier of 5 already there is lost.
    EXPECT_FLOAT_EQ(fighter_.barrier, c.expectedBarrier);
    EXPECT_EQ(!slot(0).isEmpty(), c.stillHeld);
}

// Damage of 50 on each step, without a time limit. An interval of -1 is also what an empty slot
// holds, and rows that leave the key out act on each step as well. Damage stops at 1 hit point, so
// 30 becomes 1, but it must not lift a fighter who is already lower: 0.5 stays 0.5.
constexpr const char* kDot50 =
    R"("type": 2, "effect_value": 50, "occur_rate": 100, "effect_frame": -1, "interval_frame": -1)";

// A timer is compared before the step's time is added. With interval 2 it goes to 1, then 2, and
// the third step acts and sets it back to 0, so six steps act twice: 100 - 2 * 10 = 80. A duration
// of 3 acts on steps one to three and the fourth step empties the slot, leaving 70. An entry
// without effect_frame is emptied on its first step before it can act, while -1 has no end.
INSTANTIATE_TEST_SUITE_P(
    Buffs, BuffTickTest,
    testing::Values(
        TickCase{"DotNeverBelowOneHitPoint", kDot50, 30, 0, 100, 1, 1, 0, true},
        TickCase{"DotTakesNothingBelowOne", kDot50, 0.5f, 0, 100, 1, 0.5f, 0, true},
        TickCase{"DotTakesTheBarrierFirst", kDot50, 100, 20, 100, 1, 70, 0, true},
        TickCase{"DotInsideTheBarrier", kDot50, 100, 60, 100, 1, 100, 10, true},
        TickCase{"NegativeDotDoesNothing",
                 R"("type": 2, "effect_value": -50, "occur_rate": 100, "effect_frame": -1)", 50, 5, 100, 1,
                 50, 5, true},
        TickCase{"IntervalTwoEveryThirdStep",
                 "\"type\": 2, \"effect_value\": 10, \"occur_rate\": 100, "
                 "\"effect_frame\": -1, \"interval_frame\": 2",
                 100, 0, 100, 6, 80, 0, true},
        TickCase{"IntervalZeroEveryStep",
                 "\"type\": 2, \"effect_value\": 10, \"occur_rate\": 100, "
                 "\"effect_frame\": -1, \"interval_frame\": 0",
                 100, 0, 100, 6, 40, 0, true},
        TickCase{"DurationThreeThenExpires",
                 "\"type\": 2, \"effect_value\": 10, \"occur_rate\": 100, "
                 "\"effect_frame\": 3, \"interval_frame\": -1",
                 100, 0, 100, 6, 70, 0, false},
        TickCase{"NoDurationExpiresWithoutEffect", R"("type": 2, "effect_value": 10, "occur_rate": 100)", 100,
                 0, 100, 1, 100, 0, false},
        TickCase{"RateZeroNever", R"("type": 2, "effect_value": 10, "effect_frame": -1)", 100, 0, 100, 3, 100,
                 0, true},
        TickCase{"RateAboveHundredAlways",
                 R"("type": 2, "effect_value": 10, "occur_rate": 250, "effect_frame": -1)", 100, 0, 100, 3,
                 70, 0, true},
        TickCase{"IgnoredAttributeUnaffected",
                 R"("type": 2, "effect_value": 10, "occur_rate": 100, "effect_frame": -1, "ignore_attr": 2)",
                 100, 0, 100, 3, 100, 0, true},
        TickCase{"BarrierUpToMaxHp",
                 R"("type": 5, "effect_value": 30, "occur_rate": 100, "effect_frame": -1)", 80, 0, 100, 1, 80,
                 20, true},
        TickCase{"BarrierGrows", R"("type": 6, "effect_value": 30, "occur_rate": 100, "effect_frame": -1)",
                 50, 0, 100, 1, 50, 30, true},
        TickCase{"BarrierNotBelowZero",
                 R"("type": 5, "effect_value": -50, "occur_rate": 100, "effect_frame": -1)", 50, 10, 100, 1,
                 50, 0, true},
        TickCase{"BarrierNotNegativeAboveMaxHp",
                 R"("type": 5, "effect_value": 10, "occur_rate": 100, "effect_frame": -1)", 120, 5, 100, 1,
                 120, 0, true},
        TickCase{"ModifierTypesChangeNothing",
                 R"("type": 3, "effect_value": 10, "occur_rate": 100, "effect_frame": -1)", 100, 0, 100, 3,
                 100, 0, true}),
    [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

TEST_F(BuffControllerTest, DamageOverTimeMarksTheFighterDamaged) {
    useTable(R"([{"id": 1, "type": 2, "effect_value": 1, "occur_rate": 100, "effect_frame": -1}])");
    ASSERT_TRUE(fighter_.buffs.add(1, 0));
    fighter_.damaged = 0;
    tick();
    EXPECT_EQ(fighter_.damaged, 1);
}

// A duration of 1 would run out on the second of the five ticks. The timer still at 0 shows that
// disabling buffs freezes them, so they go on with their full remaining time once enabled again.
TEST_F(BuffControllerTest, NothingTicksWhileBuffsAreDisabled) {
    useTable(R"([{"id": 1, "type": 2, "effect_value": 10, "occur_rate": 100, "effect_frame": 1}])");
    ASSERT_TRUE(fighter_.buffs.add(1, 0));
    fighter_.buffsEnabled = 0;
    tick(5);
    EXPECT_EQ(fighter_.hp, 100.0f);
    EXPECT_EQ(slot(0).elapsedFrames, 0.0f);
}

TEST_F(BuffControllerTest, TimersFollowTheTimeScale) {
    useTable(R"([{"id": 1, "type": 7, "effect_frame": 2, "interval_frame": 1}])");
    ASSERT_TRUE(fighter_.buffs.add(1, 0));
    tick(3, 0.5f);
    EXPECT_FLOAT_EQ(slot(0).elapsedFrames, 1.5f);
    // 0.5, 1.0, then due and back to 0.
    EXPECT_FLOAT_EQ(slot(0).intervalElapsed, 0.0f);
    // A time scale that is not a number would stop the timers for good: it counts as frozen.
    tick(1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slot(0).elapsedFrames, 1.5f);
    // Brings the elapsed time from 1.5 to 2.0, equal to the duration. The slot is still held here,
    // as the limit is found reached only at the start of the following step.
    tick(1, 0.5f);
    EXPECT_FALSE(slot(0).isEmpty());
    tick(1, 0.5f);
    EXPECT_TRUE(slot(0).isEmpty());
}

// Replays the rolls on a second generator with the same seed: a roll below the rate of 50 is a hit
// and costs one hit point. With 1000 hit points, 40 steps stay far from the floor of 1, so the
// loss equals the number of hits.
TEST_F(BuffControllerTest, OccurrenceRollsDrawFromTheBattleGenerator) {
    useTable(R"([{"id": 1, "type": 2, "effect_value": 1, "occur_rate": 50, "effect_frame": -1},
        {"id": 2, "type": 5, "effect_value": 1, "occur_rate": 100, "effect_frame": -1}])");
    fighter_.hp = 1000.0f;
    fighter_.maxHp = 1000.0f;
    ASSERT_TRUE(fighter_.buffs.add(1, 0));
    battleRandom.seed(4242);
    RandomGenerator expected(4242);
    int hits = 0;
    for (int i = 0; i < 40; ++i)
        if (randomRange(expected, 0.0f, 100.0f) < 50.0f) ++hits;
    // Guards the seed: if all rolls fell on one side, a buff that ignores its rate could pass.
    ASSERT_GT(hits, 0);
    ASSERT_LT(hits, 40);
    tick(40);
    EXPECT_FLOAT_EQ(fighter_.hp, 1000.0f - static_cast<float>(hits));
    // Equal next values mean that both generators stand at the same place, so each of the 40 steps
    // drew exactly once. An extra draw would shift all later rolls of the battle.
    EXPECT_EQ(battleRandom.next(), expected.next());

    // A sure buff draws nothing.
    fighter_.buffs.clear();
    ASSERT_TRUE(fighter_.buffs.add(2, 0));
    battleRandom.seed(7);
    tick(10);
    EXPECT_EQ(battleRandom.next(), RandomGenerator(7).next());
}

// Ids 1 and 3 have duration 0 and expire on the first tick, which empties slots 0 and 2. Types 8
// and 10 then move to slots 0 and 1 in their old order, and their texts and icons have to move
// with them.
TEST_F(BuffControllerTest, OccupiedSlotsMoveToTheFrontWithEmptiedSlotsBehind) {
    useTable(R"([{"id": 1, "type": 7, "effect_frame": 0, "event_hit": "a long enough hit event name"},
        {"id": 2, "type": 8, "effect_frame": -1, "event_hit": "hit A", "icon": 20},
        {"id": 3, "type": 9, "effect_frame": 0, "event_effect": "another long effect event text"},
        {"id": 4, "type": 10, "effect_frame": -1, "event_effect": "effect B", "icon": 40}])");
    for (int32_t id : {1, 2, 3, 4}) ASSERT_TRUE(fighter_.buffs.add(id, 0));
    tick();
    EXPECT_EQ(types(), (std::vector<int32_t>{8, 10, 0, 0}));
    EXPECT_EQ(slot(0).hitEvent, "hit A");
    EXPECT_EQ(slot(0).icon, 20);
    EXPECT_EQ(slot(1).effectEvent, "effect B");
    EXPECT_EQ(slot(1).icon, 40);
    // The freed slots must not keep event names, neither those of the expired buffs nor those of
    // the buffs that moved away.
    for (size_t i : {size_t{2}, size_t{3}}) {
        EXPECT_TRUE(slot(i).hitEvent.empty());
        EXPECT_TRUE(slot(i).effectEvent.empty());
    }
}

// The entries have no occur_rate and no tick runs, so the modifiers are read straight from the
// slots without a roll. Type 4 is added first and lies in slot 0, which shows that the lookup goes
// by type and not by position.
TEST_F(BuffControllerTest, ModifiersComeFromTheFirstSlotOfTheirType) {
    useTable(R"([{"id": 1, "type": 3, "effect_value": 20, "effect_frame": -1},
        {"id": 2, "type": 4, "effect_value": 15, "effect_frame": -1},
        {"id": 3, "type": 3, "effect_value": 35, "effect_frame": -1}])");
    EXPECT_EQ(fighter_.buffs.attackBonusPercent(), 0.0f);
    EXPECT_EQ(fighter_.buffs.damageReductionPercent(), 0.0f);
    ASSERT_TRUE(fighter_.buffs.add(2, 0));
    ASSERT_TRUE(fighter_.buffs.add(1, 0));
    EXPECT_EQ(fighter_.buffs.attackBonusPercent(), 20.0f);
    EXPECT_EQ(fighter_.buffs.damageReductionPercent(), 15.0f);
    // The same type refreshes its slot with the newer value.
    ASSERT_TRUE(fighter_.buffs.add(3, 0));
    EXPECT_EQ(fighter_.buffs.attackBonusPercent(), 35.0f);
    fighter_.buffs.clear();
    EXPECT_EQ(fighter_.buffs.attackBonusPercent(), 0.0f);
}

TEST_F(BuffControllerTest, TheHostReadsOccupiedSlotsOnly) {
    // The duration of 3e38 does not fit an int, and converting such a float is undefined in C++,
    // so the host's record has to limit it first. The result is 2147483520, which is 2^31 - 128.
    useTable(R"([{"id": 1, "type": 7, "effect_frame": 3e38, "icon": 5},
        {"id": 2, "type": 8, "effect_frame": -1, "icon": 6}])");
    auto fighter = std::make_shared<PlayerCharacter>(0);
    fighter->buffsEnabled = 1;
    PlayerInterfaceImpl query(nullptr, nullptr);
    EXPECT_EQ(query.getBuffInfo(0), nullptr) << "no fighter";
    query.setFighter(fighter);
    ASSERT_TRUE(fighter->buffs.add(1, 0));
    ASSERT_TRUE(fighter->buffs.add(2, 0));
    for (int i = 0; i < 3; ++i) fighter->buffs.update(*fighter, 0.75f);

    const auto* first = static_cast<const BuffController::Info*>(query.getBuffInfo(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, 7);
    EXPECT_EQ(first->icon, 5);
    EXPECT_EQ(first->elapsedFrames, 2);  // 2.25 truncated
    // Limited to the largest float below 2^31.
    EXPECT_EQ(first->effectFrames, 2147483520);
    // Fetched while the first pointer is still in use. If both calls filled one shared record,
    // first would now read type 8.
    const auto* second = static_cast<const BuffController::Info*>(query.getBuffInfo(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->effectFrames, -1);
    EXPECT_EQ(first->type, 7) << "each slot keeps its own record";

    // Slots 2 and 3 exist but are empty; the others are out of range. The host gets null for both
    // kinds, so a null result does not mean a bad index.
    for (int slot : {2, 3, 4, -1, INT_MIN}) EXPECT_EQ(query.getBuffInfo(slot), nullptr) << slot;
}

// The upper end is excluded, so a roll from 0 to 100 stays below 100.
TEST(RandomRange, StaysInsideTheRangeAndAnEmptyRangeDrawsNothing) {
    RandomGenerator generator(99);
    for (int i = 0; i < 1000; ++i) {
        const float r = randomRange(generator, 0.0f, 100.0f);
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 100.0f);
    }
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 6e38, more than the largest float of about 3.4e38. Computing
        // high minus low as a float would give infinity, so the result must be formed another way
        // to stay finite.
        const float r = randomRange(generator, -3.0e38f, 3.0e38f);
        ASSERT_TRUE(std::isfinite(r));
        ASSERT_LT(r, 3.0e38f);
    }
    const RandomGenerator before = generator;
    // Equal, reversed, infinite and NaN bounds all return the low bound, even when it is NaN
    // itself. The snapshot taken before them then yields the same next value as the generator, so
    // none of the four calls drew.
    EXPECT_EQ(randomRange(generator, 5.0f, 5.0f), 5.0f);
    EXPECT_EQ(randomRange(generator, 5.0f, 1.0f), 5.0f);
    EXPECT_EQ(randomRange(generator, 0.0f, std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_TRUE(std::isnan(randomRange(generator, std::numeric_limits<float>::quiet_NaN(), 1.0f)));
    RandomGenerator copy = before;
    EXPECT_EQ(generator.next(), copy.next());
}

// The two-fighter step's hook ticks the slots; queued requests land at the following pre-update.
class BuffFighterTest : public fighter_test::ScriptedFighterTest {
protected:
    void SetUp() override {
        fighter_test::ScriptedFighterTest::SetUp();
        CommonResourceSet::destroyInstance();
        // Done after the base set-up, so this table is the one in place when the test's requests
        // are looked up.
        installTable(*CommonResourceSet::createInstance(),
                     parsedTable(R"([{"id": 1, "type": 2, "effect_value": 5, "occur_rate": 100,
                         "effect_frame": -1}, {"id": 2, "type": 3, "effect_value": 10, "effect_frame": -1},
                         {"id": 3, "type": 4, "effect_value": 10, "effect_frame": -1, "ignore_attr": 4}])"));
    }
    void TearDown() override {
        CommonResourceSet::destroyInstance();
        fighter_test::ScriptedFighterTest::TearDown();
    }
};

TEST_F(BuffFighterTest, QueuedRequestsAreAddedAtPreUpdateAndThePairHookTicks) {
    fighter_->attribute = 4;
    // One request carries two buff ids. They are taken in order: 2 gives type 3, 99 is unknown, 1
    // gives type 2, and 3 is ignored by attribute 4. The slots therefore hold 3, 2, 0, 0.
    fighter_->buffRequests[0] = {2, 99};
    fighter_->buffRequests[1] = {1, 3};
    fighter_->preUpdate(1.0f);
    // Requests have to be emptied once handled. One left behind would be added again at the next
    // pre-update and restart the timers of its slot.
    EXPECT_TRUE(fighter_->buffRequests[0].empty());
    EXPECT_TRUE(fighter_->buffRequests[1].empty());
    std::vector<int32_t> types;
    for (const BuffSlot& s : fighter_->buffs.slots()) types.push_back(s.type);
    EXPECT_EQ(types, (std::vector<int32_t>{3, 2, 0, 0})) << "unknown id and ignored attribute add nothing";

    fighter_->hp = 50.0f;
    fighter_->buffsEnabled = 1;
    // One tick of buff 1 takes 5 of the 50 hit points. The second call, with buffs disabled,
    // leaves 45, so the hook respects the same switch as a direct update.
    FighterPairHooks::defaults().tickBuffs(*fighter_, 1.0f);
    EXPECT_EQ(fighter_->hp, 45.0f);
    fighter_->buffsEnabled = 0;
    FighterPairHooks::defaults().tickBuffs(*fighter_, 1.0f);
    EXPECT_EQ(fighter_->hp, 45.0f);
}

// At battle set-up each fighter gets its record's buff, then the stage's (the second value of the
// stage message), both with the fighter's attribute.
class BuffBattleSetUpTest : public battle_flow::BattleFlowTest {
protected:
    // Ids 21 and 22 are given to the fighters' records in the test, and id 4 is the one both
    // fighters get from the stage. The types differ, so no buff refreshes another's slot.
    static constexpr const char* kTable = R"([{"id": 4, "type": 7, "effect_frame": -1, "icon": 44},
        {"id": 21, "type": 3, "effect_value": 10, "effect_frame": -1, "icon": 21},
        {"id": 22, "type": 4, "effect_value": 10, "effect_frame": -1, "ignore_attr": 2}])";

    // Replaces the base set-up instead of extending it, because the common list must contain the
    // buff table. The resources go into the host before the init mode is requested, as that
    // request starts the loads they answer. Empty packs are enough for the other lists.
    void SetUp() override {
        host_ = std::make_unique<TestHost>(TestHost::Mode::Synchronous);
        for (const char* path :
             {CommonResourceSet::kMotionList0Path, CommonResourceSet::kMotionList1Path,
              CommonResourceSet::kItemConnectListPath, CommonResourceSet::kCommonCharacterListPath})
            host_->addResource(static_cast<int>(vesk::kPackFileType), path, datatool::PackWriter().build());
        datatool::PackWriter common;
        common.add("BFTB", "buff_table", std::string_view(kTable));
        host_->addResource(static_cast<int>(vesk::kPackFileType), CommonResourceSet::kCommonListPath,
                           common.build());
        serveCharacter(kCharacter0);
        serveCharacter(kCharacter1);
        host_->addResource(static_cast<int>(vesk::kTypeStage), "s" + battle_flow::idText(kStage),
                           battle_flow::assetId(3000 + kStage));
        BattleCoreEngineRequestMode(battle_flow::kModeInit);
        ASSERT_TRUE(
            runUntil([] { return BattleCoreEngineIsTaskReady() != 0; }, battle_flow::kLoadBudget, true));
    }

    static std::vector<int32_t> types(const PlayerCharacter& f) {
        std::vector<int32_t> out;
        for (const BuffSlot& s : f.buffs.slots()) out.push_back(s.type);
        return out;
    }
};

TEST_F(BuffBattleSetUpTest, FightersGetTheRecordsBuffThenTheStagesBuff) {
    player0_.buffValue(21);
    player1_.buffValue(22).attribute(2);
    setUpBattle(99);
    startBattle();
    ASSERT_TRUE(runUntilState(&BattleController::stateFight));
    EXPECT_EQ(types(*fighter(0)), (std::vector<int32_t>{3, 7, 0, 0}));
    EXPECT_EQ(types(*fighter(1)), (std::vector<int32_t>{7, 0, 0, 0})) << "its attribute ignores buff 22";
    // Player 0, slot 1: icon 44 belongs to the stage's buff, which lies behind the one from the
    // record. The same slot of player 1 is empty and gives null.
    const auto* info = static_cast<const BuffController::Info*>(BattleCorePlayerGetBuffInfo(0, 1));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->icon, 44);
    EXPECT_GT(info->elapsedFrames, -1);
    EXPECT_EQ(BattleCorePlayerGetBuffInfo(1, 1), nullptr);

    // A further round starts from the record's and the stage's buffs again.
    ASSERT_TRUE(fighter(1)->buffs.add(21, 0));
    // Two rounds to win keep the battle going after the knockout below, so that a further round
    // starts.
    fighter(0)->roundsToWin = 2;
    fighter(1)->roundsToWin = 2;
    fighter(0)->hp = 0.0f;
    // The wait for the knockout state has to come first. The fight state is still the current one
    // here, so waiting for it directly could end in the old round.
    ASSERT_TRUE(runUntilState(&BattleController::stateKoWait));
    ASSERT_TRUE(runUntilState(&BattleController::stateFight));
    EXPECT_EQ(types(*fighter(0)), (std::vector<int32_t>{3, 7, 0, 0}));
    EXPECT_EQ(types(*fighter(1)), (std::vector<int32_t>{7, 0, 0, 0}));
}

}  // namespace
