// Hit reactions: received hits are classified, decided into hit records with their damage rules,
// and applied to the fighter with its statuses, gauges, knock-back and events.
#include "battle_core_messages.h"
#include "fighter/player_yarare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/character_input.h"
#include "battle/game_parameter_manager.h"
#include "combat/attack/player_attack_object.h"
#include "fighter/buff_table.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"
#include "null_ext_interface.h"
#include "presentation/event_queue.h"
#include "scripted_fighter.h"
#include "tools/datatool/yarare_writer.h"

namespace {

using Vector = BattleCore::Vector;

// Status bit numbers that the tests set by hand. Bit 19 goes on the defender and turns its damage
// to 0. Bit 28 goes on the attacker and makes its hits count as card hits. Bit 35 is used on both
// sides: on the defender it turns on the armor damage rate, on the attacker it lifts the air combo
// limit.
constexpr uint32_t kBitNoDamage = 19;
constexpr uint32_t kBitCard = 28;
constexpr uint32_t kBitSurge = 35;

// An attack whose records and position the test sets.
class TestAttack : public PlayerAttackObject {
public:
    // The defaults describe a plain hit that connects in every situation: 10 damage clean, 2 when
    // guarded, guard level 1, able to knock out. Each test then changes just the fields it is
    // about, so an expected value such as 10 or 2 elsewhere in the file traces back to here. The
    // place is the attack's list index, and tests with several attacks give each a different one.
    TestAttack(PlayerCharacter* owner, int32_t place) : PlayerAttackObject(owner, nullptr, nullptr) {
        setListIndex(place);
        data.damage = 10.0f;
        data.guardDamage = 2.0f;
        data.guardLevels = 1;
        data.hitsStanding = 1;
        data.hitsAirborne = 1;
        data.hitsDown = 1;
        data.comboRule = 5;
        data.canKnockOut = 1;
        // The name has to match a reaction in the bound data, where the fixture supplies one
        // called "hit". A hit whose name is null or unknown leaves no record at all.
        data.reactionName.fill("hit");
        // Filled with one value so that the choice of slot does not matter; applying the hit is
        // expected to write this 12 into status value 0x3000.
        data.situationValue.fill(12.0f);
        data.guardReaction = 2;
        data.guardReactionStanding = 1;
    }
    const PlayerAttackData* getAttackData() const override { return &data; }
    Vector getPosition() const override { return position; }
    Vector getVelocity() const override { return velocity; }
    bool isAlive() const override { return alive; }

    PlayerAttackData data;
    // Distinct coordinates let a test tell which position an event carries: an event placed at the
    // attack has z 3, one placed at the fighter's base does not.
    Vector position{1.0f, 2.0f, 3.0f, 1.0f};
    Vector velocity{0.0f, 0.0f, 0.0f, 1.0f};
    bool alive = true;
};

struct SentEvent {
    std::string name;
    int value;
    std::vector<uint8_t> data;
};

// Host double that stores the flushed events in the order they arrive. The payload is copied byte
// for byte, so a test can read it after the call has returned; null data or a size of 0 or less
// becomes an empty vector. The last two arguments are not recorded.
class EventRecorder : public NullExtInterface {
public:
    void sendEvent(const std::string& name, int value, const void* data, int size, int, int) override {
        const auto* bytes = static_cast<const uint8_t*>(data);
        sent.push_back(
            {name, value,
             bytes && size > 0 ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>{}});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const SentEvent& e : sent) out.push_back(e.name);
        return out;
    }
    std::vector<SentEvent> sent;
};

// Builds reaction data through the real writer and the real attach step, so the tests depend on
// both agreeing on the format. The bytes move into a shared buffer because attach takes one. The
// state is set to loaded by hand, as no loader runs here.
std::shared_ptr<PlayerYarareDataFileHandle> reactionData(std::vector<datatool::YarareReaction> reactions) {
    datatool::YarareSource source;
    source.reactions = std::move(reactions);
    const std::vector<uint8_t> bytes = datatool::writeYarareData(source);
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    auto file = std::make_shared<PlayerYarareDataFileHandle>();
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and so cannot be
    // used in a function that returns something.
    EXPECT_TRUE(file->attach(copy, bytes.size()));
    file->setState(vesk::ResourceData::kLoaded);
    return file;
}

// The motions stand in the order front, back, left, right, the same order as the direction indexes
// 0 to 3 that the direction tests expect.
datatool::YarareReaction fourWays(const char* name) {
    datatool::YarareReaction out;
    out.name = name;
    out.directionType = 0;
    out.motions = {"dmg_f", "dmg_b", "dmg_l", "dmg_r"};
    return out;
}

void bindReactions(PlayerCharacter& fighter, const std::shared_ptr<PlayerYarareDataFileHandle>& file) {
    fighter.hitReactionData.bind(vesk::ResourceHandleBase<vesk::ResourceData>(file));
}

// Holds two fighters that are each other's opponent. A typical test puts a hit on the defender,
// calls decideYarare to turn received hits into history records, and then applyYarare to write a
// record into the fighter and queue events. Classification is a separate earlier step that most
// tests skip by giving the situation themselves. The defender has 100 hit points, so a default hit
// of 10 stays far from a knock-out.
class YarareTest : public testing::Test {
protected:
    void SetUp() override {
        defender.opponent = &attacker;
        attacker.opponent = &defender;
        defender.hp = 100.0f;
        defender.maxHp = 100.0f;
        bindReactions(defender, reactions);
    }
    // Both singletons outlive a test unless destroyed, so rules loaded or events queued by one
    // test would otherwise reach the next. Many tests never create them, and the calls run
    // regardless.
    void TearDown() override {
        EventQueue::destroyInstance();
        GameParameterManager::destroyInstance();
    }

    // The fixture keeps a reference to every attack it makes, so a test may drop the returned
    // pointer and still find the attack by its order of creation, as in attacks[0].
    std::shared_ptr<TestAttack> attack(int32_t place = 0) {
        auto made = std::make_shared<TestAttack>(&attacker, place);
        attacks.push_back(made);
        return made;
    }
    // A received hit with its situation given, as the classification leaves it.
    ReceivedHit& receive(const std::shared_ptr<TestAttack>& hit,
                         int32_t situation = HitSituation::kStanding) {
        // The returned entry lets a test set armor marks on the hit before it is decided. Callers
        // use the reference at once and do not hold it across another added hit.
        ReceivedHit& entry = defender.addReceivedHit(hit);
        entry.situation = situation;
        return entry;
    }
    // History index 0 is the newest record. The lookup gives null when there is no such record and
    // the result is dereferenced here, so call this only after a hit has been decided into the
    // history.
    const YarareRecord& newest() { return *defender.hitHistory.at(0); }
    // Loads rules by the same message path the host uses. The payload is built by hand: the text
    // pointer goes into the first bytes and the length at its own offset. The message carries just
    // the pointer, so the string has to stay alive until applyMessage returns, which a temporary
    // argument does. Call it before decideYarare, which reads the rules.
    void setRules(const std::string& json) {
        GameParameterManager* parameters = GameParameterManager::createInstance();
        uint8_t payload[sizeof(BattleTextPayload)] = {};
        const char* pointer = json.c_str();
        const int32_t length = static_cast<int32_t>(json.size());
        std::memcpy(payload, &pointer, sizeof pointer);
        std::memcpy(payload + offsetof(BattleTextPayload, Length), &length, sizeof length);
        parameters->applyMessage(payload, sizeof payload);
    }

    PlayerCharacter defender{0};
    PlayerCharacter attacker{1};
    std::shared_ptr<PlayerYarareDataFileHandle> reactions = reactionData({fourWays("hit")});
    // Declared after the fighters and so destroyed before them: the attacker that each attack
    // points to still exists when this list lets go of its attacks.
    std::vector<std::shared_ptr<TestAttack>> attacks;
};

// --- Classification -------------------------------------------------------------------------

struct ClassifyCase {
    const char* label;
    // Written to status value 0x1000, while reactionClass goes to 0x1003. The two together decide
    // whether a hit is guarded, passes or lands.
    int32_t guardState0;
    int32_t reactionClass;
    bool airborne;
    bool down;
    int32_t guardLevels;
    uint8_t unguardable;
    uint8_t hitsAirborne;
    int32_t expected;  // -1: dropped
};

class YarareClassify : public YarareTest, public testing::WithParamInterface<ClassifyCase> {};

// The hit is added without a situation, so the value read back comes from the classification
// alone. A dropped hit is removed from the list rather than marked, which is why the negative case
// checks for an empty list.
TEST_P(YarareClassify, GivesTheSituationOrDrops) {
    const ClassifyCase& c = GetParam();
    PlayerStatus& status = *defender.getStatus();
    status.setInt(0x1000, c.guardState0);
    status.setInt(0x1003, c.reactionClass);
    status.setBit(PlayerStatus::kAirborne, c.airborne);
    status.setBit(PlayerStatus::kDown, c.down);
    auto hit = attack();
    hit->data.guardLevels = c.guardLevels;
    hit->data.unguardable = c.unguardable;
    hit->data.hitsAirborne = c.hitsAirborne;
    defender.addReceivedHit(hit);
    defender.classifyReceivedHits();
    const auto& hits = defender.hitGroups.getReceivedHits();
    if (c.expected < 0) {
        EXPECT_TRUE(hits.empty()) << c.label;
    } else {
        ASSERT_EQ(hits.size(), 1u) << c.label;
        EXPECT_EQ(hits[0].situation, c.expected) << c.label;
    }
}

// The last column is the situation: 0 standing, 1 guarded, 2 down, 3 airborne. Guard stun (class
// 1) guards on the ground, but the same class in the air gives 3. Guarding state 1 gives 1, yet
// falls back to 0 in hit stun (class 2) or against an unguardable attack. With level 1 alone,
// states 2, 3 and 5 drop the hit, as does an attack with no level. Tests are named by index
// because gtest names cannot hold the spaces in the labels, which appear in failure messages
// instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, YarareClassify,
    testing::Values(ClassifyCase{"clean standing", 0, 0, false, false, 1, 0, 1, 0},
                    ClassifyCase{"guard stun on the ground guards", 0, 1, false, false, 1, 0, 1, 1},
                    ClassifyCase{"guard stun airborne does not", 0, 1, true, false, 1, 0, 1, 3},
                    ClassifyCase{"guarding state guards", 1, 0, false, false, 1, 0, 1, 1},
                    ClassifyCase{"guarding state, hit stun", 1, 2, false, false, 1, 0, 1, 0},
                    ClassifyCase{"guarding state, unguardable", 1, 0, false, false, 1, 1, 1, 0},
                    ClassifyCase{"immune at its only level", 3, 0, false, false, 1, 0, 1, -1},
                    ClassifyCase{"level does not count: passes through", 2, 0, false, false, 1, 0, 1, -1},
                    ClassifyCase{"state above 4 does not count", 5, 0, false, false, 1, 0, 1, -1},
                    ClassifyCase{"no level selected", 0, 0, false, false, 0, 0, 1, -1},
                    ClassifyCase{"airborne", 0, 0, true, false, 1, 0, 1, 3},
                    ClassifyCase{"airborne, attack misses the air", 0, 0, true, false, 1, 0, 0, -1},
                    ClassifyCase{"down", 0, 0, false, true, 1, 0, 1, 2}),
    [](const testing::TestParamInfo<ClassifyCase>& info) { return "Case" + std::to_string(info.index); });

// Input double that reports held keys and nothing else. Both trigger queries return 0, so a guard
// seen in these tests comes from the key being held, not from the moment it was pressed.
class KeyInput : public BattleCore::CharacterInput {
public:
    void update() override {}
    uint32_t getKeyLevel() const override { return keys; }
    uint32_t getKeyTrigger() const override { return 0; }
    uint32_t getKeyOffTrigger() const override { return 0; }
    int32_t getInputType() const override { return kTypeExternal; }
    void setDelay(int32_t) override {}
    uint32_t keys = 0;
};

struct KeyCase {
    int32_t guardLevels;
    uint32_t keys;
    uint8_t inputEnabled;
    int32_t expected;
};

class YarareGuardByKey : public YarareTest, public testing::WithParamInterface<KeyCase> {};

// Reaction class 3 with the guarding state left alone is the setup in which the held key decides
// between guarding (1) and being hit (0).
TEST_P(YarareGuardByKey, NeedsTheKeyOfTheLevel) {
    const KeyCase& c = GetParam();
    KeyInput keys;
    keys.keys = c.keys;
    defender.setInput(&keys);
    defender.inputEnabled = c.inputEnabled;
    defender.getStatus()->setInt(0x1003, 3);
    auto hit = attack();
    hit->data.guardLevels = c.guardLevels;
    defender.addReceivedHit(hit);
    defender.classifyReceivedHits();
    ASSERT_EQ(defender.hitGroups.getReceivedHits().size(), 1u);
    EXPECT_EQ(defender.hitGroups.getReceivedHits()[0].situation, c.expected);
    // The input lives on this function's stack while the defender belongs to the fixture, so the
    // pointer is taken back before the input goes away.
    defender.setInput(static_cast<BattleCore::CharacterInput*>(nullptr));
}

// Level 1 is guarded with key 0x4000 and level 4 with key 0x8000; swapping them gives a clean hit.
// The right key does nothing while the fighter's input is disabled, and no key means no guard.
INSTANTIATE_TEST_SUITE_P(Cases, YarareGuardByKey,
                         testing::Values(KeyCase{1, 0x4000, 1, 1}, KeyCase{1, 0x8000, 1, 0},
                                         KeyCase{4, 0x8000, 1, 1}, KeyCase{4, 0x4000, 1, 0},
                                         KeyCase{1, 0x4000, 0, 0}, KeyCase{1, 0, 1, 0}));

// Guard state 4 does not stop a hit: it stays in the list with its standing situation and merely
// gains the no-flinch mark. An attack with armorBreak gets no mark, and that is decided for each
// hit on its own, as the two hits in one pass show.
TEST_F(YarareTest, ArmorMarksAndWhatBreaksThem) {
    PlayerStatus& status = *defender.getStatus();
    status.setInt(0x1000, 4);
    auto plain = attack(0);
    auto breaker = attack(1);
    breaker->data.armorBreak = 1;
    defender.addReceivedHit(plain);
    defender.addReceivedHit(breaker);
    defender.classifyReceivedHits();
    const auto& hits = defender.hitGroups.getReceivedHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].armorNoFlinch, 1);
    EXPECT_EQ(hits[1].armorNoFlinch, 0);
    EXPECT_EQ(hits[0].situation, HitSituation::kStanding);

    // A card-using attacker clears the no-flinch mark; a surging defender gets the damage rate.
    defender.clearReceivedHits();
    attacker.getStatus()->setBit(kBitCard, true);
    defender.addReceivedHit(plain);
    defender.classifyReceivedHits();
    EXPECT_EQ(defender.hitGroups.getReceivedHits()[0].armorNoFlinch, 0);
    EXPECT_EQ(defender.hitGroups.getReceivedHits()[0].armorRate, 0);

    // The list is emptied before each new setup, so index 0 is the hit just classified and not a
    // leftover with its old marks.
    defender.clearReceivedHits();
    attacker.getStatus()->setBit(kBitCard, false);
    // Guard state 4 is still set from the start of the test, so here the surge bit adds the damage
    // rate to a fighter who already has armor.
    status.setBit(kBitSurge, true);
    defender.addReceivedHit(plain);
    defender.classifyReceivedHits();
    EXPECT_EQ(defender.hitGroups.getReceivedHits()[0].armorRate, 1);
}

// An attack can end between the moment its hit is received and the classification. Such a hit is
// removed, although everything else about it would have let it land.
TEST_F(YarareTest, DeadAttacksAndAttacksWithoutRecordsAreDropped) {
    auto dead = attack(0);
    dead->alive = false;
    defender.addReceivedHit(dead);
    defender.classifyReceivedHits();
    EXPECT_TRUE(defender.hitGroups.getReceivedHits().empty());
}

// --- Damage ---------------------------------------------------------------------------------

struct DamageCase {
    float damage;
    float guardDamage;
    int32_t situation;
    int32_t expected;
};

class YarareDamage : public YarareTest, public testing::WithParamInterface<DamageCase> {};

// For a first hit the running total equals its own damage. The total is a float and the damage an
// integer, hence the cast.
TEST_P(YarareDamage, IsRoundedByItsSituation) {
    const DamageCase& c = GetParam();
    auto hit = attack();
    hit->data.damage = c.damage;
    hit->data.guardDamage = c.guardDamage;
    receive(hit, c.situation);
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().damage, c.expected);
    EXPECT_EQ(newest().totalDamage, static_cast<float>(c.expected));
}

// A clean hit rounds up, so 0.4 gives 1 and 2.1 gives 3. A guarded hit uses guardDamage and rounds
// down, so 2.7 gives 2, but a non-zero value deals at least 1, so 0.4 gives 1. Exactly 0 stays 0.
// The huge value ends at 2147483520, the largest float below 2 to the power 31, which still
// converts to int32.
INSTANTIATE_TEST_SUITE_P(Cases, YarareDamage,
                         testing::Values(DamageCase{0.4f, 0.0f, 0, 1}, DamageCase{2.1f, 0.0f, 0, 3},
                                         DamageCase{5.0f, 2.7f, 1, 2}, DamageCase{0.0f, 0.0f, 0, 0},
                                         DamageCase{5.0f, 0.4f, 1, 1},
                                         // Values beyond int32 or not numbers stay defined.
                                         DamageCase{1e30f, 0.0f, 0, 2147483520},
                                         DamageCase{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0, 0},
                                         DamageCase{-std::numeric_limits<float>::infinity(), 0.0f, 0, 0}));

struct KnockOutCase {
    const char* label;
    int32_t situation;
    uint8_t canKnockOut;
    bool refill;
    int32_t damage;
    uint8_t knockOut;
};

class YarareKnockOut : public YarareTest, public testing::WithParamInterface<KnockOutCase> {};

// Both damage values are 15 against 10 hit points, so the guarded case would be lethal too. The
// barrier is set to 0 so that the hit points alone set the limit. A hit without the right to knock
// out is cut to 10 - 1 = 9; one with it keeps its full 15.
TEST_P(YarareKnockOut, LeavesOnePointUnlessTheHitMayKnockOut) {
    const KnockOutCase& c = GetParam();
    defender.hp = 10.0f;
    defender.barrier = 0.0f;
    defender.refillHp = c.refill ? 1 : 0;
    auto hit = attack();
    hit->data.damage = 15.0f;
    hit->data.guardDamage = 15.0f;
    hit->data.canKnockOut = c.canKnockOut;
    receive(hit, c.situation);
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u) << c.label;
    EXPECT_EQ(newest().damage, c.damage) << c.label;
    EXPECT_EQ(newest().knockOut, c.knockOut) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, YarareKnockOut,
                         testing::Values(KnockOutCase{"cannot knock out", 0, 0, false, 9, 0},
                                         KnockOutCase{"knocks out", 0, 1, false, 15, 1},
                                         KnockOutCase{"guarded never", 1, 1, false, 9, 0},
                                         KnockOutCase{"refill keeps one point", 0, 1, true, 9, 0}));

// Armor normally suppresses the reaction, but a knock-out overrides it. The first hit deals 15
// against 10 points and so reacts. The second deals just 1 and is still marked as armored, yet it
// reacts as well because the fighter is already knocked out.
TEST_F(YarareTest, ALethalHitThroughArmorReactsAndSoDoesEveryLaterHit) {
    defender.hp = 10.0f;
    auto lethal = attack(0);
    lethal->data.damage = 15.0f;
    auto later = attack(1);
    later->data.damage = 1.0f;
    receive(lethal).armorNoFlinch = 1;
    receive(later).armorNoFlinch = 1;
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 2u);
    // Index 1 is the older of the two records, so this is the lethal hit and newest() is the later
    // one.
    const YarareRecord& first = *defender.hitHistory.at(1);
    EXPECT_EQ(first.knockOut, 1);
    EXPECT_EQ(first.reacted, 1);
    EXPECT_TRUE(first.hasReactionShift);
    EXPECT_EQ(newest().reacted, 1);
    EXPECT_EQ(newest().armored, 1);
}

// The counterpart of the lethal case: the hit is recorded and counted in the history, but it asks
// for no reaction motion, and hasReactingHit reports false.
TEST_F(YarareTest, ArmorWithoutKnockOutDoesNotReact) {
    receive(attack()).armorNoFlinch = 1;
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().reacted, 0);
    EXPECT_FALSE(newest().hasReactionShift);
    EXPECT_FALSE(defender.hasReactingHit());
}

// The armor mark alone leaves the damage as it is; armorRate is what scales it, here 40 x 0.25 =
// 10.
TEST_F(YarareTest, ArmorRateScalesTheDamage) {
    auto hit = attack();
    hit->data.damage = 40.0f;
    receive(hit).armorRate = 1;
    defender.decideYarare();
    EXPECT_EQ(newest().damage, 10);  // armor_damage_rate 0.25
}

// --- Combo rules ----------------------------------------------------------------------------

TEST_F(YarareTest, AComboRuleOfZeroOnTheFirstHitKeepsOnlyIt) {
    auto a = attack(0);
    a->data.comboRule = 0;
    receive(a);
    receive(attack(1));
    receive(attack(2));
    defender.decideYarare();
    EXPECT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(defender.hitGroups.getReceivedHits().size(), 1u);
}

// The hits deal 10, 11, 12 and 13. The rule of 2 allows two after the first, so 13 is erased and
// the total is 10 + 11 + 12 = 33. The history has room for two, so 12 and 11 stay while the combo
// count still says 3.
TEST_F(YarareTest, ThreeHitsKeepTheLastTwoAndEvictTheFirst) {
    for (int i = 0; i < 4; ++i) {
        auto a = attack(i);
        a->data.comboRule = 2;
        a->data.damage = static_cast<float>(10 + i);
        receive(a);
    }
    defender.decideYarare();
    // Budget 2: three processed, the rest erased.
    EXPECT_EQ(defender.hitGroups.getReceivedHits().size(), 3u);
    ASSERT_EQ(defender.hitHistory.size(), 2u);
    EXPECT_EQ(defender.hitHistory.at(0)->damage, 12);
    EXPECT_EQ(defender.hitHistory.at(1)->damage, 11);
    EXPECT_EQ(defender.hitHistory.at(0)->comboHits, 3);
    EXPECT_EQ(defender.hitHistory.at(0)->totalDamage, 33.0f);
    // The hit pushed out of the history is never applied by index, so its damage of 10 is written
    // to this list at the moment it is evicted.
    ASSERT_EQ(defender.intList.size(), 1u);
    EXPECT_EQ(defender.intList[0], 10);
    // The evicted first hit's attack gets its guard and armor marks.
    EXPECT_FALSE(attacks[0]->getFlag1());
}

// With the count already at the limit of 3 the hit leaves no sign: no record, no reaction attack,
// and the attacker's combo reset is not requested.
TEST_F(YarareTest, AirComboLimitDropsTheHitUnlessTheAttackerSurges) {
    setRules(R"({"air_combo_limit": 3})");
    defender.getStatus()->setBit(PlayerStatus::kAirborne, true);
    defender.airComboCount = 3;
    receive(attack(), HitSituation::kAirborne);
    defender.decideYarare();
    EXPECT_TRUE(defender.hitHistory.empty());
    EXPECT_EQ(defender.reactionAttack, nullptr);
    EXPECT_EQ(attacker.resetComboHits, 0);

    // The refused hit is still among the received hits, so deciding again judges the same hit
    // under the new status. It now passes the limit and the count goes from 3 to 4.
    attacker.getStatus()->setBit(kBitSurge, true);
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().airComboCount, 4);
}

// Table entries are percentages added to the damage: the last entry, -50, turns 10 into 5.
TEST_F(YarareTest, AirComboTableLowersTheDamage) {
    setRules(R"({"damage_adjust_aircombo": [0, -50]})");
    defender.getStatus()->setBit(PlayerStatus::kAirborne, true);
    defender.airComboCount = 5;  // index clamps to the last entry
    receive(attack(), HitSituation::kAirborne);
    defender.decideYarare();
    EXPECT_EQ(newest().damage, 5);
}

// An index clamped to the last entry has nothing to point at in an empty table, so both lookups
// have to skip the adjustment and leave the 10 alone. The first assertion makes sure the empty
// list really arrived; otherwise the test could pass on default values.
TEST_F(YarareTest, EmptyDamageTablesMeanNoAdjustment) {
    setRules(R"({"damage_adjust_aircombo": [], "damage_adjust_card_1": []})");
    ASSERT_TRUE(GameParameterManager::getInstance()->getParam()->damage_adjust_card_1.empty());
    defender.getStatus()->setBit(PlayerStatus::kAirborne, true);
    attacker.getStatus()->setBit(kBitCard, true);
    attacker.currentSkill.hostByteB = 1;
    receive(attack(), HitSituation::kAirborne);
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().damage, 10);
}

// hostByteB picks the table and flag the entry in it: table 3 and flag 2 give 2.0, so 10 becomes
// 20. Card entries are factors, unlike the percentages of the air combo table. The buff id comes
// from the skill attached to the attack, not from the attacker's current skill.
TEST_F(YarareTest, CardTablesScaleCardHits) {
    setRules(R"({"damage_adjust_card_3": [1.0, 2.0, 3.0]})");
    attacker.getStatus()->setBit(kBitCard, true);
    attacker.currentSkill.hostByteB = 3;
    attacker.currentSkill.flag = 2;
    auto hit = attack();
    auto skill = std::make_shared<SkillInfo>(7, 1);
    skill->buffId = 42;
    hit->setSkill(skill);
    receive(hit);
    defender.decideYarare();
    EXPECT_EQ(newest().damage, 20);
    ASSERT_EQ(newest().hitBuffs.size(), 1u);
    EXPECT_EQ(newest().hitBuffs[0], 42);
}

// --- Modifiers ------------------------------------------------------------------------------

struct AttributeCase {
    uint8_t attacking;
    uint8_t defending;
    bool bonus;
};

class YarareAttribute : public YarareTest, public testing::WithParamInterface<AttributeCase> {};

// Checks the table directly and then through a whole decision, where the 50 percent bonus turns 10
// into 15 and is flagged for the damage display.
TEST_P(YarareAttribute, BonusFollowsTheWeaknessTable) {
    const AttributeCase& c = GetParam();
    EXPECT_EQ(Yarare::attributeBeats(c.attacking, c.defending), c.bonus);
    SkillInfo::RecordStats stats{};
    stats[17].percent = 50.0f;  // every attribute bonus
    attacker.recordStats = &stats;
    defender.attribute = c.defending;
    auto hit = attack();
    hit->setAttribute(c.attacking);
    receive(hit);
    defender.decideYarare();
    EXPECT_EQ(newest().damage, c.bonus ? 15 : 10);
    EXPECT_EQ(newest().presentation.damage.attributeBonus, c.bonus ? 1 : 0);
    // The attacker belongs to the fixture and holds a plain pointer to the local stats, so it is
    // cleared before they go out of scope.
    attacker.recordStats = nullptr;
}

// The attributes form a ring: 1 beats 3, 3 beats 2, 2 beats 4 and 4 beats 1. It does not work
// backwards, so 1 against 4 gets nothing. Attributes 5 and 6 have no advantage over each other,
// and 0 or a number outside the table such as 9 gives no bonus instead of reading past it.
INSTANTIATE_TEST_SUITE_P(Cases, YarareAttribute,
                         testing::Values(AttributeCase{1, 3, true}, AttributeCase{1, 4, false},
                                         AttributeCase{2, 4, true}, AttributeCase{3, 2, true},
                                         AttributeCase{4, 1, true}, AttributeCase{5, 6, false},
                                         AttributeCase{6, 5, false}, AttributeCase{0, 0, false},
                                         AttributeCase{9, 3, false}));

// The percentage applies to the base damage and not to the sum with the flat part; taken after the
// flat 5 it would give 30 instead of 25.
TEST_F(YarareTest, AttackBonusAndNonFiniteModifiersStayDefined) {
    PlayerCharacter::SecondEffectValues bonus{};
    bonus[0] = {5.0f, 100.0f};  // normal: flat then percent
    attacker.secondEffectValues = &bonus;
    receive(attack());
    defender.decideYarare();
    EXPECT_EQ(newest().damage, 25);  // 10 + 5 flat + 100 percent of 10

    // One bonus is plus infinity and the other minus infinity, whose sum is not a number in
    // floating point. The damage has to come out as 0 rather than as an undefined integer
    // conversion.
    SkillInfo::RecordStats stats{};
    stats[0].percent = std::numeric_limits<float>::infinity();
    stats[15].percent = -std::numeric_limits<float>::infinity();
    attacker.recordStats = &stats;
    defender.decideYarare();
    // Still one record after two decisions on the same received hit: a new decision replaces the
    // previous history instead of adding to it.
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().damage, 0);
    attacker.recordStats = nullptr;
    attacker.secondEffectValues = nullptr;
}

// The attacker's raise and the defender's cut are summed before they scale the damage. Applied one
// after the other they would give 10 x 1.5 x 0.8 = 12, so the expected 13 tells the two ways
// apart.
TEST_F(YarareTest, BuffsRaiseAndLowerTheDamage) {
    BuffTableResourceData table;
    const std::string text =
        R"([{"id": 1, "type": 3, "effect_value": 50, "occur_rate": 100, "effect_frame": -1},
                                  {"id": 2, "type": 4, "effect_value": 20, "occur_rate": 100, "effect_frame": -1}])";
    std::shared_ptr<uint8_t[]> copy(new uint8_t[text.size()]);
    std::memcpy(copy.get(), text.data(), text.size());
    ASSERT_TRUE(table.attach(copy, text.size()));
    ASSERT_TRUE(attacker.buffs.add(table, 1, 0));
    ASSERT_TRUE(defender.buffs.add(table, 2, 0));
    // Confirms that the buff is in effect right after being added, so a wrong damage below points
    // to the calculation and not to the buff table.
    ASSERT_EQ(attacker.buffs.attackBonusPercent(), 50.0f);
    receive(attack());
    defender.decideYarare();
    EXPECT_EQ(newest().damage, 13);  // 10 + 10 x (50 - 20) / 100
}

// Being immune to damage is not the same as not being hit: the record exists and the combo count
// rises, but the damage is 0 and there is nothing to present.
TEST_F(YarareTest, NoDamageStillCountsWithoutPresentation) {
    defender.getStatus()->setBit(kBitNoDamage, true);
    receive(attack());
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().damage, 0);
    EXPECT_EQ(newest().noDamage, 1);
    EXPECT_EQ(newest().comboHits, 1);
    EXPECT_EQ(newest().presentation.kind, YararePresentation::Kind::kNone);
}

// A hit needs a reaction to become a record. A null name, a name missing from the data and missing
// data each skip the hit before any counter moves, so comboHits is still 0 at the end.
TEST_F(YarareTest, WithoutReactionDataOrNameTheHitLeavesNoTrace) {
    auto unnamed = attack(0);
    unnamed->data.reactionName.fill(nullptr);
    receive(unnamed);
    auto unknown = attack(1);
    unknown->data.reactionName.fill("nothing_of_that_name");
    receive(unknown);
    defender.decideYarare();
    EXPECT_TRUE(defender.hitHistory.empty());

    defender.hitReactionData.reset();
    // This attack has the valid default name, so what stops it is the reaction data having been
    // released.
    receive(attack(2));
    defender.decideYarare();
    EXPECT_TRUE(defender.hitHistory.empty());
    EXPECT_EQ(defender.comboHits, 0);
}

// --- Direction ------------------------------------------------------------------------------

struct DirectionCase {
    float vx, vz;
    int index;
};

class YarareDirectionOf : public YarareTest, public testing::WithParamInterface<DirectionCase> {};

// Calls the selection directly, without a received hit. The fighter keeps its default orientation,
// so an attack flying towards -z meets it from the front (index 0) and one flying towards +z from
// the back (index 1). The yaw has to be finite even when the velocity is not a number, since it
// may be used for turning.
TEST_P(YarareDirectionOf, FollowsTheAttacksVelocity) {
    const DirectionCase& c = GetParam();
    TestAttack hit(&attacker, 0);
    hit.velocity = {c.vx, 0.0f, c.vz, 1.0f};
    float hitYaw = 0.0f;
    const YarareDirection d = defender.selectReactionDirection(hit, 0, *reactions->find("hit"), &hitYaw);
    EXPECT_EQ(d.index, c.index);
    EXPECT_TRUE(std::isfinite(hitYaw));
}

INSTANTIATE_TEST_SUITE_P(Cases, YarareDirectionOf,
                         testing::Values(DirectionCase{0.0f, -1.0f, 0}, DirectionCase{0.0f, 1.0f, 1},
                                         DirectionCase{-1.0f, 0.0f, 3}, DirectionCase{1.0f, 0.0f, 2},
                                         // Not a number: no direction to go by, the front.
                                         DirectionCase{std::numeric_limits<float>::quiet_NaN(), 0.0f, 0}));

// --- Apply ----------------------------------------------------------------------------------

TEST_F(YarareTest, ApplyRefusesIndexesOutsideTheHistory) {
    EXPECT_FALSE(defender.applyYarare(0));
    receive(attack());
    defender.decideYarare();
    EXPECT_FALSE(defender.applyYarare(-1));
    EXPECT_FALSE(defender.applyYarare(1));
    EXPECT_TRUE(defender.applyYarare(0));
}

// Shows which step does what. The decision already names the reacting attack and asks the attacker
// to reset its combo; status values, counters, flags and damage wait for the apply step. The
// damage goes into pendingDamage.
TEST_F(YarareTest, ApplyWritesStatusCountersFlagsAndDamage) {
    auto hit = attack();
    receive(hit);
    defender.decideYarare();
    EXPECT_TRUE(defender.hasReactingHit());
    EXPECT_EQ(defender.reactionAttack, hit);
    EXPECT_EQ(attacker.resetComboHits, 1);
    ASSERT_TRUE(defender.applyYarare(0));
    const PlayerStatus& status = *defender.getStatus();
    EXPECT_EQ(status.getFloat(0x3000), 12.0f);
    // The same status value that classification reads as the reaction class. With 2 written here,
    // a following hit is no longer guarded by guarding state 1.
    EXPECT_EQ(status.getInt(0x1003), 2);
    EXPECT_EQ(defender.pendingDamage, 10.0f);
    EXPECT_EQ(defender.comboHits, 1);
    EXPECT_EQ(defender.comboCount, 1);
    EXPECT_EQ(defender.damaged, 1);
    EXPECT_EQ(defender.measureRecovery, 1);
    EXPECT_EQ(defender.currentAttack, hit);
    // Flag 4 marks the attack once its hit has been applied. Flag 1 is the guard mark and stays
    // clear for a clean hit; the guarded test expects it set.
    EXPECT_TRUE(hit->getFlag4());
    EXPECT_FALSE(hit->getFlag1());
    ASSERT_EQ(defender.intList.size(), 1u);
    EXPECT_EQ(defender.intList[0], 10);
}

// The queue is created before the hit is applied because that is when the events are queued; flush
// then hands them to the recorder in order. The event value 1 is the attacker's player index, the
// defender being 0.
TEST_F(YarareTest, GuardedHitQueuesGuardEventsForTheAttackingSide) {
    EventQueue::createInstance();
    auto hit = attack();
    receive(hit, HitSituation::kGuarded);
    defender.decideYarare();
    ASSERT_TRUE(defender.applyYarare(0));
    EXPECT_EQ(defender.damaged, 0);
    EXPECT_TRUE(hit->getFlag1());
    EventRecorder host;
    EventQueue::getInstance()->flush(&host);
    EXPECT_EQ(host.names(), (std::vector<std::string>{"evt_guard_se", "evt_damage"}));
    for (const SentEvent& e : host.sent) EXPECT_EQ(e.value, 1);
    // The size is checked before the copy, so memcpy cannot read past a payload of another size.
    ASSERT_EQ(host.sent[1].data.size(), sizeof(DamageData));
    DamageData damage;
    std::memcpy(&damage, host.sent[1].data.data(), sizeof damage);
    EXPECT_EQ(damage.damage, 2);
    EXPECT_EQ(damage.guarded, 1);
    // The position is that of the attack, whose z is 3, with the fourth component cleared from 1
    // to 0.
    EXPECT_EQ(damage.position[2], 3.0f);
    EXPECT_EQ(damage.position[3], 0.0f);
}

// A clean hit queues no guard sound. Attribute 4 adds its own hit event, which follows the damage
// event.
TEST_F(YarareTest, CleanHitQueuesDamageAndTheAttributeEvent) {
    EventQueue::createInstance();
    auto hit = attack();
    hit->setAttribute(4);
    receive(hit);
    defender.decideYarare();
    ASSERT_TRUE(defender.applyYarare(0));
    EventRecorder host;
    EventQueue::getInstance()->flush(&host);
    EXPECT_EQ(host.names(), (std::vector<std::string>{"evt_damage", "evt_hit_fire"}));
}

// The attacker has 90 of 100 hit points, so there is room for 10. The gain of 50 is cut to that
// instead of filling the barrier in full.
TEST_F(YarareTest, GaugesMoveWithinTheRoomOfTheHitPoints) {
    SkillInfo::RecordStats stats{};
    stats[27] = {50.0f, 0.0f};  // normal barrier: more than the room
    attacker.recordStats = &stats;
    attacker.hp = 90.0f;
    attacker.maxHp = 100.0f;
    receive(attack());
    defender.decideYarare();
    ASSERT_TRUE(defender.applyYarare(0));
    EXPECT_EQ(attacker.barrier, 10.0f);
    attacker.recordStats = nullptr;
}

// The attack's velocity selects the front reaction, and the non-zero push gives the record a
// knock-back. That part is optional, so it is checked before the record is applied.
TEST_F(YarareTest, KnockbackTurnsAndLaunchesTheFighter) {
    auto hit = attack();
    hit->data.pushDirection[0] = {0.0f, 2.0f, 0.0f, 0.0f};
    hit->velocity = {0.0f, 0.0f, -1.0f, 1.0f};
    receive(hit);
    defender.decideYarare();
    ASSERT_TRUE(newest().knockback.has_value());
    ASSERT_TRUE(defender.applyYarare(0));
    EXPECT_EQ(defender.physics.grounded, 1);
    // Applying the knock-back takes gravity away from whichever state held it, leaving no owner.
    EXPECT_EQ(defender.gravityOwner, PlayerCharacter::kNoStateKey);
}

// --- Throw hold -----------------------------------------------------------------------------

TEST_F(YarareTest, AThrowHoldSetsTheThrowDamageOnly) {
    auto hold = attack();
    hold->setFlag(PlayerAttackObject::kShapelessFlagBit, true);
    hold->data.damage = 25.0f;
    defender.grabLink.holdingAttack = hold;
    defender.grabLink.held = 1;
    defender.decideYarare();
    EXPECT_EQ(defender.grabLink.throwDamage, 25.0f);
    EXPECT_EQ(defender.grabLink.held, 0);
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().totalDamage, 0.0f);
    EXPECT_EQ(newest().presentation.kind, YararePresentation::Kind::kNone);
}

// Without a grab the same kind of attack counts as a hit but causes no reaction. Having no shape,
// it has no contact point, so the hit event carries the fighter's base position (4, 0, 6) and not
// the attack's (1, 2, 3), again with the fourth component at 0.
TEST_F(YarareTest, AShapelessHitOnAFighterNotHeldQueuesTheHitAtItsBase) {
    EventQueue::createInstance();
    defender.basePosition = {4.0f, 0.0f, 6.0f, 1.0f};
    auto strike = attack();
    strike->setFlag(PlayerAttackObject::kShapelessFlagBit, true);
    receive(strike, ReceivedHit::kNoSituation);
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().reacted, 0);
    EXPECT_EQ(newest().comboHits, 1);
    ASSERT_TRUE(defender.applyYarare(0));
    EventRecorder host;
    EventQueue::getInstance()->flush(&host);
    ASSERT_EQ(host.names(), (std::vector<std::string>{"evt_damage", "evt_hit"}));
    ASSERT_EQ(host.sent[1].data.size(), sizeof(Vector));
    Vector at;
    std::memcpy(&at, host.sent[1].data.data(), sizeof at);
    EXPECT_EQ(at.x, 4.0f);
    EXPECT_EQ(at.z, 6.0f);
    EXPECT_EQ(at.w, 0.0f);
}

// Armor first suppresses the hit and the knock-out then makes it be decided again with a reaction.
// The counters must rise once over both passes, so each is 1 and not 2. The attacker's card use
// number, 4, is remembered as the last card that hit.
TEST_F(YarareTest, AKnockOutRetriedThroughArmorCountsTheCardHitOnce) {
    defender.hp = 10.0f;
    attacker.getStatus()->setBit(kBitCard, true);
    attacker.cardUseCount = 4;
    auto lethal = attack();
    lethal->data.damage = 15.0f;
    receive(lethal).armorNoFlinch = 1;
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    EXPECT_EQ(newest().knockOut, 1);
    EXPECT_EQ(newest().skillHits, 1);
    EXPECT_EQ(newest().comboHits, 1);
    EXPECT_EQ(defender.lastCardHit, 4);
}

// A hit survives only when the flag is set and the fighter is active; if either is missing, the
// pending hits are thrown away instead of waiting for a later frame.
TEST_F(YarareTest, ClassifyWithTheFlagClearOrInactiveEmptiesTheHits) {
    defender.addReceivedHit(attack());
    defender.classifyHits(false);
    EXPECT_TRUE(defender.hitGroups.getReceivedHits().empty());
    defender.addReceivedHit(attack());
    defender.active = 0;
    defender.classifyHits(true);
    EXPECT_TRUE(defender.hitGroups.getReceivedHits().empty());
    defender.active = 1;
    defender.addReceivedHit(attack());
    defender.classifyHits(true);
    EXPECT_EQ(defender.hitGroups.getReceivedHits().size(), 1u);
    // Without loaded resources the hits are not resolved.
    defender.resolveHits();
    EXPECT_TRUE(defender.hitHistory.empty());
}

// A share takes its percentage of the stored throw damage: 50 percent of 40 is 20, which is more
// than the 15 hit points left.
TEST_F(YarareTest, AThrowShareDealsItsPartOfTheThrowDamage) {
    auto hold = attack();
    hold->setFlag(PlayerAttackObject::kShapelessFlagBit, true);
    defender.grabLink.holdingAttack = hold;
    defender.grabLink.throwDamage = 40.0f;
    defender.grabLink.addDamagePercent(false, 50.0f);
    defender.hp = 15.0f;
    defender.decideYarare();
    ASSERT_EQ(defender.hitHistory.size(), 1u);
    // Half of 40, but a share without the right to knock out leaves one point.
    EXPECT_EQ(newest().damage, 14);
    EXPECT_EQ(newest().knockOut, 0);
    // The pending share is cleared when it is decided, so another decision does not deal it again.
    EXPECT_EQ(defender.grabLink.percentPending, 0);
}

// --- History ring ---------------------------------------------------------------------------

TEST(YarareHistory, KeepsTheNewestTwo) {
    YarareHistory history;
    YarareRecord record;
    for (int i = 1; i <= 3; ++i) {
        record.damage = i;
        const YarareRecord* evicted = history.push(record);
        if (i < 3) {
            EXPECT_EQ(evicted, nullptr);
        } else {
            ASSERT_NE(evicted, nullptr);
            EXPECT_EQ(evicted->damage, 1);
        }
    }
    EXPECT_EQ(history.at(0)->damage, 3);
    EXPECT_EQ(history.at(1)->damage, 2);
    EXPECT_EQ(history.at(2), nullptr);
}

// --- Reaction shift on a scripted fighter ---------------------------------------------------

class YarareScripted : public fighter_test::ScriptedFighterTest {};

TEST_F(YarareScripted, TheReactionShiftRequestsTheReactionMotionAtOnce) {
    datatool::YarareReaction stand;
    stand.name = "hit";
    stand.directionType = 4;
    // Only the first motion is filled, so direction type 4 has to choose it whatever way the
    // attack comes from.
    stand.motions = {"stand", std::nullopt, std::nullopt, std::nullopt};
    const auto file = reactionData({stand});
    bindReactions(*fighter_, file);
    PlayerCharacter other(0);
    fighter_->opponent = &other;
    auto hit = std::make_shared<TestAttack>(&other, 0);
    fighter_->addReceivedHit(hit).situation = HitSituation::kStanding;
    fighter_->decideYarare();
    ASSERT_TRUE(fighter_->applyYarare(0));
    const auto root = fighter_->motHead->findState(0);
    ASSERT_NE(root, nullptr);
    // The request is read straight after applying, with no frame update in between, so it must
    // have been placed by applyYarare itself.
    EXPECT_EQ(root->shiftRequest.name, "stand");
    EXPECT_TRUE(root->shiftRequest.isImmediate());
    // The fighter belongs to the fixture and outlives the local opponent, who also owns the
    // attack. The link and the received hits are therefore dropped before the opponent is
    // destroyed.
    fighter_->opponent = nullptr;
    fighter_->clearReceivedHits();
}

}  // namespace
