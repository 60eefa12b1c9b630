// What the player records bring to a fight, checked through the C entry points: card scaling and
// the card's attack bonus, the record-stat modifier pairs, the special gauge's low-HP threshold, the
// special attack and its fireball, the special damage bonus, the air-combo table and limit, a buff
// that ticks and one that gives a barrier. Player 1
// walks into player 2 and strikes; each row's damage is worked out from the rules for the sample data.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "apps/battle_runner_host.h"
#include "apps/battle_runner_records.h"
#include "battle_core.h"
#include "battle_core_messages.h"

namespace {

using namespace BattleRunner;

constexpr int64_t kStepLimit = 20000;
constexpr uint32_t kSeed = 5;
constexpr const char* kWalkIn = "0-160: 6\n";

KeyScript keys(const std::string& text) {
    std::string error;
    std::optional<KeyScript> script = KeyScript::parse(text, error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(KeyScript{});
}

struct Damage {
    int32_t side;
    int32_t damage;
    int32_t guarded;
};

// A battle without its intro between the two records, played to a battle frame.
class RulesRun {
public:
    // The game parameters, when given, replace those of the common data once the battle is set up.
    RulesRun(const PlayerRules& first, const PlayerRules& second, const std::string& firstKeys,
             const std::string& secondKeys, const std::string& gameParameters = "")
        : RulesRun(setupOf(first, second), firstKeys, secondKeys, gameParameters) {}

    RulesRun(BattleSetup setup, const std::string& firstKeys, const std::string& secondKeys,
             const std::string& gameParameters = "")
        : data_(BATTLE_DATA_DIR), host_(data_, kSeed), keys_{keys(firstKeys), keys(secondKeys)} {
        if (!host_.initialise(kStepLimit)) {
            ADD_FAILURE() << "the common data did not load";
            return;
        }
        setup.mode = kModeBattleWithoutIntro;
        host_.startBattle(setup, &keys_[0], &keys_[1]);
        if (!gameParameters.empty()) {
            const BattleTextPayload text{reinterpret_cast<uintptr_t>(gameParameters.data()),
                                         static_cast<int32_t>(gameParameters.size()), 0};
            BattleCoreEngineSendEvent(BATTLE_MESSAGE_GAME_PARAMETERS, &text, sizeof text);
        }
    }

    void runTo(int64_t lastFrame) {
        for (int64_t step = 0; step < kStepLimit && host_.frame() < lastFrame && !host_.finished(); ++step)
            host_.advance(true);
        for (const EventRecord& event : host_.takeEvents()) {
            names.push_back(event.name);
            if (event.name != "evt_damage" || event.payload.size() < 3 * sizeof(int32_t)) continue;
            int32_t fields[3];
            std::memcpy(fields, event.payload.data(), sizeof fields);
            damage.push_back({event.value, fields[0], fields[2]});
        }
    }

    static BattleSetup setupOf(const PlayerRules& first, const PlayerRules& second) {
        BattleSetup setup;
        setup.rules[0] = first;
        setup.rules[1] = second;
        return setup;
    }

    std::vector<Damage> damage;
    std::vector<std::string> names;

private:
    DataFolder data_;
    Host host_;
    KeyScript keys_[2];
};

// A record with a special gauge and one card: the kick card of damage table 4 at level 1.
PlayerRules oneCard(int32_t table = 4, int32_t level = 1, int32_t category = kCardAttack) {
    PlayerRules rules;
    rules.recordType = 3;
    rules.deck = {sampleCard(301, "kick card", 40, category, table, level)};
    return rules;
}

struct DamageCase {
    const char* name;
    PlayerRules attacker;
    const char* key;  // at frame 170, in reach
    int32_t damage;
};

class RecordRules : public testing::TestWithParam<DamageCase> {};

// The kick deals 70, the jab 40 (the attack data); a card scales by its table's entry at its level
// minus 1 (damage_adjust_card_4 is all 1.45), then the card's attack bonus and the modifier pairs
// add on; the result rounds up.
TEST_P(RecordRules, OneHitDealsWhatTheRecordMakesOfIt) {
    const DamageCase& c = GetParam();
    RulesRun run(c.attacker, plainRules(), std::string(kWalkIn) + "170: " + c.key + "\n", "");
    run.runTo(230);
    ASSERT_EQ(run.damage.size(), 1u);
    EXPECT_EQ(run.damage[0].side, 0);
    EXPECT_EQ(run.damage[0].damage, c.damage);
    EXPECT_EQ(run.damage[0].guarded, 0);
}

PlayerRules withStats(PlayerRules rules, std::optional<std::string> stats, std::optional<std::string> bonus = {}) {
    rules.recordStats = std::move(stats);
    rules.attackBonus = std::move(bonus);
    return rules;
}

INSTANTIATE_TEST_SUITE_P(
    SampleFighter, RecordRules,
    testing::Values(
        // 70 x 1.45 = 101.5 -> 102.
        DamageCase{"CardTable", oneCard(), "S1", 102},
        // Level 2 reads the table's second entry, 1.45 too.
        DamageCase{"CardLevel", oneCard(4, 2), "S1", 102},
        // Table 1 is all 1.0.
        DamageCase{"CardTableOne", oneCard(1), "S1", 70},
        // Card attack bonus +20 %: 101.5 + 20.3 = 121.8 -> 122.
        DamageCase{"CardAttackBonus", withStats(oneCard(), {}, effectText({{kBonusCard, kMathPercent, 1.2}})), "S1",
                   122},
        // The plain-hit bonus leaves a card alone.
        DamageCase{"PlainBonusOnCard", withStats(oneCard(), {}, effectText({{kBonusNormal, kMathFlat, 9.0}})), "S1",
                   102},
        // ... and adds to a plain jab: 40 + 9.
        DamageCase{"PlainBonusOnJab", withStats(oneCard(), {}, effectText({{kBonusNormal, kMathFlat, 9.0}})), "LT",
                   49},
        // Card common pair +10 %: 101.5 + 10.15 = 111.65 -> 112.
        DamageCase{"CardCommonPair", withStats(oneCard(), effectText({{kStatCardCommon, kMathPercent, 1.1}})), "S1",
                   112},
        // The normal pair adds to plain hits only: 40 + 2, and the card stays at 102.
        DamageCase{"NormalPairOnJab", withStats(oneCard(), effectText({{kStatNormal, kMathFlat, 2.0}})), "LT", 42},
        DamageCase{"NormalPairOnCard", withStats(oneCard(), effectText({{kStatNormal, kMathFlat, 2.0}})), "S1", 102},
        // Category 0's pair (effect category 24) +5: 101.5 + 5 = 106.5 -> 107; a card of category 1
        // reads another pair.
        DamageCase{"CategoryPair", withStats(oneCard(), effectText({{24, kMathFlat, 5.0}})), "S1", 107},
        DamageCase{"OtherCategoryPair", withStats(oneCard(4, 1, kCardDebuff), effectText({{24, kMathFlat, 5.0}})),
                   "S1", 102}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The low-HP refill fills the special gauge once hit points are at or below the threshold, 30 % plus
// the record's low-HP pair: a jab leaves 410 of 450 (91.1 %).
TEST(RecordRulesSpecial, TheLowHpPairSetsWhenTheGaugeFills) {
    struct Case {
        double lowHpFlat;
        int gauge;
    };
    // 30 + 62 = 92 % fills it, 30 + 60 = 90 % does not.
    for (const Case& c : {Case{62.0, 100}, Case{60.0, 0}}) {
        SCOPED_TRACE(c.lowHpFlat);
        const PlayerRules defender = withStats(oneCard(), effectText({{kStatLowHp, kMathFlat, c.lowHpFlat}}));
        RulesRun run(defender, plainRules(), kWalkIn, "170: LT\n");
        run.runTo(230);
        ASSERT_EQ(run.damage.size(), 1u);
        EXPECT_EQ(run.damage[0].damage, 40);
        EXPECT_EQ(BattleCorePlayerGetSurgeGaugeMax(0), 100);
        EXPECT_EQ(BattleCorePlayerGetSurgeGauge(0), c.gauge);
    }
}

// A record below type 3 has no gauge at all.
TEST(RecordRulesSpecial, RecordTypeOneHasNoGauge) {
    PlayerRules defender = withStats(oneCard(), effectText({{kStatLowHp, kMathFlat, 62.0}}));
    defender.recordType = 1;
    RulesRun run(defender, plainRules(), kWalkIn, "170: LT\n");
    run.runTo(230);
    EXPECT_EQ(BattleCorePlayerGetSurgeGaugeMax(0), -1);
}

// With the gauge full the special attack empties it and throws the fireball; without a full gauge
// its key does nothing.
TEST(RecordRulesSpecial, TheSpecialAttackNeedsAFullGaugeAndThrowsTheShot) {
    struct Case {
        double lowHpFlat;
        int shots;
    };
    for (const Case& c : {Case{62.0, 1}, Case{60.0, 0}}) {
        SCOPED_TRACE(c.lowHpFlat);
        const PlayerRules first = withStats(oneCard(), effectText({{kStatLowHp, kMathFlat, c.lowHpFlat}}));
        RulesRun run(first, plainRules(), std::string(kWalkIn) + "230: SP\n", "170: LT\n");
        run.runTo(330);
        EXPECT_EQ(BattleCorePlayerGetSurgeGauge(0), 0);
        int shots = 0;
        for (const std::string& name : run.names) shots += name == "evt_shot_fireball" ? 1 : 0;
        EXPECT_EQ(shots, c.shots);
    }
}

// The fireball flies from the thrower's chest height along its facing and bursts where it lands.
// A clean hit deals its damage (50), a guarded one its guard damage (10); either push (2.0 and 1.5)
// carries the fighter out of the burst that follows.
TEST(RecordRulesSpecial, TheFireballHitsOrIsGuardedAndBursts) {
    struct Case {
        const char* name;
        const char* secondKeys;
        std::vector<Damage> shot;
        float hpLeft;
    };
    const Case cases[] = {
        {"clean", "170: LT\n", {{0, 50, 0}}, 400.0f},
        {"guarded", "170: LT\n200-400: G\n", {{0, 10, 1}}, 440.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerRules first = withStats(oneCard(), effectText({{kStatLowHp, kMathFlat, 62.0}}));
        RulesRun run(first, plainRules(), std::string(kWalkIn) + "230: SP\n", c.secondKeys);
        run.runTo(330);
        // The jab that filled the gauge, then what the fireball did.
        ASSERT_EQ(run.damage.size(), 1 + c.shot.size());
        EXPECT_EQ(run.damage[0].side, 1);
        for (size_t i = 0; i < c.shot.size(); ++i) {
            EXPECT_EQ(run.damage[i + 1].side, c.shot[i].side);
            EXPECT_EQ(run.damage[i + 1].damage, c.shot[i].damage);
            EXPECT_EQ(run.damage[i + 1].guarded, c.shot[i].guarded);
        }
        EXPECT_FLOAT_EQ(BattleCorePlayerGetHp(1), c.hpLeft);
    }
}

// The common data's game parameters, with the air-combo limit and damage table of a row.
std::string airComboParameters(int limit, const std::string& table) {
    return R"({"card_point_per_attack": 10, "card_point_per_damage": 5, "card_point_per_time": 3,
               "card_point_time": 1.0, "player_distance_limit": 9.0, "player_start_position": 1.0,
               "wall_distance": 17.0, "armor_damage_rate": 0.25, "hitstop_frame_armor": 30,
               "hitstop_speed_armor": 0.0, "big_chara": [213, 216], "air_combo_limit": )" +
           std::to_string(limit) + R"(, "damage_adjust_aircombo": )" + table + "}";
}

struct AirComboCase {
    const char* name;
    int limit;
    const char* table;
    std::vector<int32_t> damage;
};

class RecordRulesAirCombo : public testing::TestWithParam<AirComboCase> {};

// Down and kick: the launcher (30) throws the opponent up from the floor, a standing hit; its rising
// follow-up (40) reaches only a fighter in the air and is the first air hit of the combo. That hit
// takes the first entry of the air-combo table as a percentage, and a hit past the limit is dropped.
TEST_P(RecordRulesAirCombo, TheFollowUpIsAnAirHitTheTableScalesAndTheLimitStops) {
    const AirComboCase& c = GetParam();
    RulesRun run(plainRules(), plainRules(), std::string(kWalkIn) + "170: 2+RT\n", "",
                 airComboParameters(c.limit, c.table));
    run.runTo(330);
    std::vector<int32_t> damage;
    for (const Damage& d : run.damage) {
        EXPECT_EQ(d.side, 0);
        EXPECT_EQ(d.guarded, 0);
        damage.push_back(d.damage);
    }
    EXPECT_EQ(damage, c.damage);
}

INSTANTIATE_TEST_SUITE_P(
    SampleFighter, RecordRulesAirCombo,
    testing::Values(
        // The sample table starts at 0 %: the follow-up deals its 40.
        AirComboCase{"SampleTable", 10, "[0, -5, -10]", {30, 40}},
        // -25 %: 40 - 10 = 30.
        AirComboCase{"FirstEntryCuts", 10, "[-25, -50]", {30, 30}},
        // +15 %: 40 + 6 = 46.
        AirComboCase{"FirstEntryAdds", 10, "[15]", {30, 46}},
        // A limit of 1 still lets the first air hit through; 0 drops it.
        AirComboCase{"LimitOne", 1, "[0]", {30, 40}},
        AirComboCase{"LimitZero", 0, "[0]", {30}}),
    [](const testing::TestParamInfo<AirComboCase>& info) { return std::string(info.param.name); });

// The record's buff (poison: 2 every 60 frames for 300 frames) ticks from the fight's start: an
// effect is due once the interval clock has passed 60, so every 61 steps, four times before the 300
// steps run out; the host sees it in the first buff slot until then.
TEST(RecordRulesBuffs, ARecordsPoisonTicksByItsIntervalAndEnds) {
    PlayerRules poisoned = plainRules();
    poisoned.buffId = 1;
    RulesRun run(plainRules(), poisoned, "", "");
    run.runTo(10);
    const void* record = BattleCorePlayerGetBuffInfo(1, 0);
    ASSERT_NE(record, nullptr);
    int32_t info[4];
    std::memcpy(info, record, sizeof info);
    EXPECT_EQ(info[0], 2);
    EXPECT_EQ(info[1], 1);
    EXPECT_EQ(info[3], 300);
    run.runTo(700);
    EXPECT_FLOAT_EQ(BattleCorePlayerGetHp(1), 442.0f);
    EXPECT_FLOAT_EQ(BattleCorePlayerGetHp(0), 450.0f);
    record = BattleCorePlayerGetBuffInfo(1, 0);
    if (record) {
        std::memcpy(info, record, sizeof info);
        EXPECT_EQ(info[0], 0);
    }
}

struct SpecialBonusCase {
    const char* name;
    double lowHpFlat;                         // 62 fills the gauge at 410 of 450, 60 does not
    std::optional<std::string> attackBonus;   // the attack-bonus text
    int32_t specialDamageBonus;
    const char* key;                          // player 1's strike at frame 230
    int32_t damage;
};

class RecordRulesSpecialBonus : public testing::TestWithParam<SpecialBonusCase> {};

// Player 2's jab (40) fills player 1's gauge; then player 1's hits gain the record's special damage
// bonus in percent while the special attack is ready. It is added to the percent of the record's
// attack bonus, which every record has (all zero without its text). The special attack itself empties
// the gauge first, so its fireball deals its plain 50.
TEST_P(RecordRulesSpecialBonus, HitsGainTheBonusWhileTheSpecialIsReady) {
    const SpecialBonusCase& c = GetParam();
    PlayerRules first = withStats(oneCard(), effectText({{kStatLowHp, kMathFlat, c.lowHpFlat}}), c.attackBonus);
    first.specialDamageBonus = c.specialDamageBonus;
    // Player 1 walks back into reach after the jab's push.
    RulesRun run(first, plainRules(), std::string(kWalkIn) + "200-228: 6\n230: " + c.key + "\n", "170: LT\n");
    run.runTo(330);
    ASSERT_GE(run.damage.size(), 2u);
    EXPECT_EQ(run.damage[0].side, 1);
    EXPECT_EQ(run.damage[0].damage, 40);
    EXPECT_EQ(run.damage[1].side, 0);
    EXPECT_EQ(run.damage[1].guarded, 0);
    EXPECT_EQ(run.damage[1].damage, c.damage);
}

const std::string kNoAttackBonus = effectText({{kBonusNormal, kMathFlat, 0.0}});

INSTANTIATE_TEST_SUITE_P(
    SampleFighter, RecordRulesSpecialBonus,
    testing::Values(
        // 40 + 40 x 50 / 100.
        SpecialBonusCase{"ReadyAddsIt", 62.0, kNoAttackBonus, 50, "LT", 60},
        // 40 - 40 x 25 / 100.
        SpecialBonusCase{"ANegativeBonusCuts", 62.0, kNoAttackBonus, -25, "LT", 30},
        SpecialBonusCase{"NotReadyNoBonus", 60.0, kNoAttackBonus, 50, "LT", 40},
        SpecialBonusCase{"WithoutAnAttackBonusText", 62.0, std::nullopt, 50, "LT", 60},
        // +20 % of the attack bonus and +50 %: 40 + 40 x 70 / 100.
        SpecialBonusCase{"AddsToTheAttackBonus", 62.0, effectText({{kBonusNormal, kMathPercent, 1.2}}), 50, "LT", 68},
        SpecialBonusCase{"TheSpecialItselfHasNone", 62.0, kNoAttackBonus, 50, "SP", 50}),
    [](const testing::TestParamInfo<SpecialBonusCase>& info) { return std::string(info.param.name); });

struct BarrierCase {
    const char* name;
    float hp;
    float maxHp;
    float afterBuff;  // hit points plus barrier once the buff took effect
    float afterJab;   // after player 1's jab of 40, which the barrier takes first
};

class RecordRulesBarrier : public testing::TestWithParam<BarrierCase> {};

// Buff 5 of the sample table adds a barrier of 40 once (type 6: one step of life, an effect every
// step), limited so that hit points and barrier stay within the maximum; a hit takes the barrier
// before the hit points.
TEST_P(RecordRulesBarrier, TheBuffsBarrierStaysWithinTheMaximumAndTakesTheHitFirst) {
    const BarrierCase& c = GetParam();
    BattleSetup setup = RulesRun::setupOf(plainRules(), plainRules());
    setup.rules[1].buffId = 5;
    setup.hp[1] = c.hp;
    setup.maxHp[1] = c.maxHp;
    RulesRun run(setup, std::string(kWalkIn) + "170: LT\n", "");
    run.runTo(165);
    EXPECT_FLOAT_EQ(BattleCorePlayerGetHp(1), c.afterBuff);
    EXPECT_EQ(BattleCorePlayerGetBuffInfo(1, 0), nullptr);
    run.runTo(230);
    ASSERT_EQ(run.damage.size(), 1u);
    EXPECT_EQ(run.damage[0].damage, 40);
    EXPECT_FLOAT_EQ(BattleCorePlayerGetHp(1), c.afterJab);
}

INSTANTIATE_TEST_SUITE_P(
    SampleFighter, RecordRulesBarrier,
    testing::Values(
        // 400 + 40; the jab takes the 40 of barrier and leaves the hit points.
        BarrierCase{"Hurt", 400.0f, 450.0f, 440.0f, 400.0f},
        // 430 + 40 is limited to 450: a barrier of 20, then 430 - 20.
        BarrierCase{"LimitedToTheMaximum", 430.0f, 450.0f, 450.0f, 410.0f},
        // Unhurt, no room for a barrier at all.
        BarrierCase{"Unhurt", 450.0f, 450.0f, 450.0f, 410.0f}),
    [](const testing::TestParamInfo<BarrierCase>& info) { return std::string(info.param.name); });

}  // namespace
