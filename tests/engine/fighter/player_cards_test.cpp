// The fighter's cards: using a card or the special attack, binding a card to an attack, dealing and
// refilling the hand, card points, the button mask and the CPU's ready-slot queries, with the
// extension functions that reach them.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle_core_messages.h"
#include "../combat/attack/attack_object_fixture.h"
#include "battle/game_parameter_manager.h"
#include "fake_ex_func_call.h"
#include "fighter/motion/ex_func.h"
#include "fighter/player_character.h"
#include "null_ext_interface.h"
#include "presentation/event_queue.h"
#include "versus/cpu_fighter_view_player.h"

namespace {

using fighter_test::FakeCall;
using SkillSlot = PlayerCharacter::SkillSlot;

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// The buff id is derived from the card id, so a test can tell which card it is looking at: card 14
// carries buff 54. An attribute byte (hostByteA) of 0 leaves an attack's own attribute alone when
// the card is bound, and the second constructor argument, 2, is what the tests read back as the
// skill's flag.
SkillInfo card(int32_t id, int32_t cost = 100, uint8_t category = SkillInfo::kNoCategory) {
    SkillInfo skill(id, 2);
    skill.cost = cost;
    skill.category = category;
    skill.buffId = 40 + id;
    skill.hostByteA = 0;
    skill.hostByteB = 3;
    return skill;
}

// Entries past the given ids stay value-initialised with id 0, which the tests treat as the end of
// the deck, so deckOf({}) acts as an empty deck. The deck has a fixed size and nothing is checked
// here, so the list must not be longer than it.
SkillDeck deckOf(const std::vector<int32_t>& ids) {
    SkillDeck deck{};
    size_t i = 0;
    for (int32_t id : ids) deck[i++] = card(id);
    return deck;
}

// A slot counts as ready once its charge reaches the card's cost, so held(1, 100, 0, 99) is still
// charging and held(2, 100, 0, 100) is ready.
SkillSlot held(int32_t id, int32_t cost, uint8_t category, int32_t charge, int32_t deckIndex = 0) {
    SkillSlot slot;
    slot.skill = card(id, cost, category);
    slot.charge = charge;
    slot.deckIndex = deckIndex;
    return slot;
}

// An empty slot shows up as id 0. The list is as long as the hand, so comparing it also checks the
// hand's size.
std::vector<int32_t> handIds(const PlayerCharacter& fighter) {
    std::vector<int32_t> ids;
    for (const SkillSlot& slot : fighter.hand) ids.push_back(slot.skill.id);
    return ids;
}

// The events a flush hands to the host, with an int payload when there is one.
class EventLog : public NullExtInterface {
public:
    struct Sent {
        std::string name;
        int value;
        int payload;
        int size;
    };
    // The data is decoded only when it is present and exactly the size of an int; otherwise the
    // payload keeps -999, which none of the slot indexes expected here can equal. The copy goes
    // through memcpy because an untyped pointer gives no promise of alignment.
    void sendEvent(const std::string& name, int value, const void* data, int size, int, int) override {
        int payload = -999;
        if (data && size == static_cast<int>(sizeof(int))) std::memcpy(&payload, data, sizeof payload);
        sent.push_back({name, value, payload, size});
    }
    std::vector<Sent> sent;
};

// A fighter of player 0 with a dealt hand of three from a deck of five, and an event queue.
class PlayerCardsTest : public ::testing::Test {
protected:
    // Every test starts from hand 11, 12, 13 at deck indexes 0 to 2, slot 0 charged to its cost of
    // 100 and the others at 0, with card 14 next in the deck. The slot count has to be set before
    // dealing because the deal sizes the hand by it.
    void SetUp() override {
        EventQueue::createInstance();
        fighter.setDeck(deckOf({11, 12, 13, 14, 15}));
        fighter.skillSlotCount = 3;
        fighter.dealHand();
    }
    // Both singletons outlive a single test, so they are destroyed here to keep queued events and
    // changed game parameters from reaching the next one. Most tests create no parameter manager,
    // so its destroy call has to work without one.
    void TearDown() override {
        EventQueue::destroyInstance();
        GameParameterManager::destroyInstance();
    }

    // Flushing drains the queue, so a second call returns just the events sent since the first. A
    // test can therefore check one step at a time.
    std::vector<EventLog::Sent> flush() {
        EventLog host;
        EventQueue::getInstance()->flush(&host);
        return host.sent;
    }
    // The first argument is the function number and the rest are that function's own arguments. An
    // empty result means the function pushed nothing, which differs from pushing 0 or an empty
    // string.
    fighter_test::Values exFunc(std::vector<int64_t> args) {
        FakeCall info(fighter_test::Values(args.begin(), args.end()));
        PlayerCharacter::dispatchExFunc(info, &fighter);
        return info.results;
    }

    // Player index 0 is what the use-card event carries as its value.
    PlayerCharacter fighter{0};
};

// ---- Using a card ----

TEST_F(PlayerCardsTest, UsingSlotTwoEmptiesIndexOneAndTellsTheHost) {
    fighter.hand[1].charge = 30;  // not ready: used all the same
    fighter.hand[1].timer = 12.0f;
    fighter.hand[1].skill.hostByteA = 4;
    fighter.hand[1].skill.cost = 140;
    // Slot numbers count from 1, while the hand and the event payload count from 0, so number 2
    // empties hand[1] and sends payload 1.
    fighter.useCard(2);

    EXPECT_EQ(fighter.cardUsed, 1) << "the slot's former deck index";
    const SkillSlot& used = fighter.hand[1];
    EXPECT_EQ(used.skill.id, 0);
    EXPECT_EQ(used.skill.flag, 1);
    EXPECT_EQ(used.skill.buffId, 0);
    EXPECT_EQ(used.skill.hostByteA, 0);
    EXPECT_EQ(used.skill.hostByteB, 0);
    EXPECT_EQ(used.skill.category, SkillInfo::kNoCategory);
    EXPECT_EQ(used.skill.cost, 140) << "the cost stays";
    // Comparing the whole array shows that every byte of the name was cleared, not just the first
    // one; a plain string comparison would stop at the first terminator.
    EXPECT_EQ(std::string(used.skill.name, sizeof used.skill.name),
              std::string(sizeof used.skill.name, '\0'));
    EXPECT_EQ(used.deckIndex, -1);
    EXPECT_EQ(used.charge, 0);
    EXPECT_EQ(used.timer, 0.0f);
    // Using a card leaves a hole and draws nothing yet. The refill waits for the next card-point
    // operation, even one that adds 0 points.
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{11, 0, 13}));

    const auto sent = flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "gamesys_use_card");
    EXPECT_EQ(sent[0].value, 0) << "the fighter's player index";
    EXPECT_EQ(sent[0].payload, 1) << "the 0-based slot";

    // The following card-point operation refills the slot from the deck.
    fighter.addCardPoints(0);
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{11, 14, 13}));
    EXPECT_EQ(fighter.hand[1].deckIndex, 3);
}

TEST_F(PlayerCardsTest, UsingAnEmptySlotStillTellsTheHostButUsesNoCard) {
    fighter.hand[2] = SkillSlot{};
    fighter.hand[2].deckIndex = 7;  // a stale index must not count as a card use
    // The event depends on the slot existing, whereas cardUsed depends on the slot holding a card.
    // Here the slot exists but is empty, so the host is told and cardUsed stays at -1.
    fighter.useCard(3);
    EXPECT_EQ(fighter.cardUsed, -1);
    const auto sent = flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, 2);
}

TEST_F(PlayerCardsTest, SlotNumbersOutsideTheHandDoNothing) {
    fighter.skillSlotCount = 5;  // more than the hand holds
    // Number 4 lies within the slot count of 5 but past the three cards held, so the count alone
    // is not a sufficient bound. 99 and 101 sit on either side of the special attack's number,
    // 100. The lowest int would overflow if 1 were subtracted from it before the range check.
    for (int32_t n : {0, -1, 4, 6, 99, 101, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(n);
        fighter.useCard(n);
        EXPECT_EQ(fighter.cardUsed, -1);
        EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{11, 12, 13}));
    }
    EXPECT_TRUE(flush().empty());
}

TEST_F(PlayerCardsTest, TheSpecialAttackEmptiesTheGaugeWithoutAnEvent) {
    fighter.specialGauge = fighter.specialGaugeMax = 100;
    fighter.specialReady = 1;
    // The special attack shares the entry point with the cards but takes its own path: it resets
    // the gauge and the ready flag, and touches neither the hand nor cardUsed.
    fighter.useCard(PlayerCharacter::kSpecialSlotNumber);
    EXPECT_EQ(fighter.specialGauge, 0);
    EXPECT_EQ(fighter.specialReady, 0);
    EXPECT_EQ(fighter.cardUsed, -1);
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_TRUE(flush().empty());
}

TEST_F(PlayerCardsTest, ExFunctionsUseAndReadTheSlots) {
    // 0x3000 reads a slot's card name, 0x3002 its deck index and 0x3001 uses it. After the use the
    // same reads give an empty string and -1, so a script can recognise an empty slot either way.
    EXPECT_EQ(exFunc({0x3000, 1}), (fighter_test::Values{std::string("skill_11")}));
    EXPECT_EQ(exFunc({0x3002, 1}), (fighter_test::Values{int64_t{0}}));
    EXPECT_TRUE(exFunc({0x3001, 1}).empty());
    EXPECT_EQ(fighter.cardUsed, 0);
    EXPECT_EQ(exFunc({0x3000, 1}), (fighter_test::Values{std::string("")}));
    EXPECT_EQ(exFunc({0x3002, 1}), (fighter_test::Values{int64_t{-1}}));
    // One event for five calls: reading a slot sends nothing.
    EXPECT_EQ(flush().size(), 1u);

    EXPECT_TRUE(exFunc({0x3001}).empty()) << "no slot number: nothing";
    EXPECT_TRUE(flush().empty());
    fighter.specialGauge = 100;
    exFunc({0x3001, 100});
    EXPECT_EQ(fighter.specialGauge, 0);
}

// ---- Binding a card to an attack ----

const attacktest::json kAttacks = {{"records", {{{"name", "jab"}, {"hitCount", 1}}}}};
// The attack is started with both names, "jab" for the attack record and "h_jab" for this hit
// record, so they must match the strings passed in BindCardTest's set-up.
const attacktest::json kHits = {{"records", {{{"name", "h_jab"}, {"part", 5}, {"activeFrames", 10}}}}};

class BindCardTest : public PlayerCardsTest {
protected:
    void SetUp() override {
        PlayerCardsTest::SetUp();
        attacktest::loadFiles(*fighter.attackManager, kAttacks, kHits);
        // The attribute must be set before the attack starts, because the new attack takes it from
        // the fighter; the assertion below relies on that 2.
        fighter.attribute = 2;
        attackId =
            fighter.attackManager->startScriptAttack(attacktest::makeState(3), "jab", "h_jab", 0.0f, false);
        ASSERT_NE(attackId, PlayerAttackObjectManager::kNoAttack);
        attack = fighter.attackManager->findObject(attackId);
        ASSERT_TRUE(attack);
        ASSERT_EQ(attack->getAttribute(), 2);
    }

    int32_t attackId = 0;
    std::shared_ptr<PlayerAttackObject> attack;
};

TEST_F(BindCardTest, TheDeckEntryBecomesTheAttacksSkillAndTheCurrentSkill) {
    struct Case {
        uint8_t cardAttribute;
        uint8_t expectedAttribute;
    };
    // A card attribute of 0 leaves the attack at its own 2, while 5 replaces it.
    for (const Case c : {Case{0, 2}, Case{5, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.cardAttribute));
        // The attack is shared by both rounds, so its attribute is put back before each binding.
        attack->setAttribute(2);
        fighter.deck[3].hostByteA = c.cardAttribute;
        fighter.bindCardToAttack(attackId, 3);
        EXPECT_EQ(attack->getAttribute(), c.expectedAttribute);
        ASSERT_NE(attack->getSkill(), nullptr);
        // Deck index 3 holds card 14. The index refers to the deck and not to the hand, so a card
        // that was never dealt can be bound.
        EXPECT_EQ(attack->getSkill()->id, 14);
        EXPECT_EQ(attack->getSkill()->buffId, 54);
        EXPECT_EQ(attack->getSkill()->hostByteB, 3);
        EXPECT_EQ(fighter.currentSkill.id, 14);
        EXPECT_EQ(fighter.currentSkill.flag, 2);
    }
}

TEST_F(BindCardTest, AnUnknownAttackOrAnIndexOutsideTheDeckChangesNothing) {
    // A non-zero attribute on entry 0 makes a wrong binding visible: if an unknown attack id fell
    // through to the live attack, its attribute would change from 2 to 7.
    fighter.deck[0].hostByteA = 7;
    struct Case {
        int32_t attack;
        int32_t deckIndex;
    };
    const int32_t deckSize = static_cast<int32_t>(fighter.deck.size());
    // Each row has one bad argument and one good one, so each check is tested alone. deckSize is
    // the first index past the end.
    const Case cases[] = {{attackId + 1, 0},
                          {PlayerAttackObjectManager::kNoAttack, 0},
                          {attackId, -1},
                          {attackId, deckSize},
                          {attackId, std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases) {
        fighter.bindCardToAttack(c.attack, c.deckIndex);
        EXPECT_EQ(attack->getSkill(), nullptr);
        EXPECT_EQ(attack->getAttribute(), 2);
        EXPECT_EQ(fighter.currentSkill.id, 0);
    }
}

TEST_F(BindCardTest, TheExFunctionBindsByAttackIdAndDeckIndex) {
    EXPECT_TRUE(exFunc({0x3003, attackId}).empty()) << "without a deck index nothing is bound";
    EXPECT_EQ(attack->getSkill(), nullptr);
    EXPECT_TRUE(exFunc({0x3003, attackId, 4}).empty());
    ASSERT_NE(attack->getSkill(), nullptr);
    EXPECT_EQ(attack->getSkill()->id, 15);
    EXPECT_EQ(fighter.currentSkill.id, 15);
}

// ---- Dealing and refilling ----

TEST_F(PlayerCardsTest, DealingPutsTheFirstCardsInHandWithTheFirstReady) {
    fighter.setDeck(deckOf({21, 22, 23, 24}));
    // The read position and the charge of 500 are leftovers that a new deal has to discard. If the
    // position were kept at 4, the deal would start past the last of the four cards.
    fighter.deckReadPosition = 4;
    fighter.hand[0].charge = 500;
    fighter.dealHand();
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{21, 22, 23}));
    EXPECT_EQ(fighter.deckReadPosition, 3);
    EXPECT_EQ(fighter.hand[0].charge, 100) << "charged to its cost";
    EXPECT_TRUE(fighter.isSlotReady(0));
    EXPECT_EQ(fighter.hand[1].charge, 0);
    EXPECT_EQ(fighter.hand[2].charge, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fighter.hand[i].deckIndex, i);
}

// The length of the hand follows the slot count, with a negative count treated as 0. The read
// position counts the cards actually dealt: two cards for three slots leave it at 2 and the third
// slot empty with deck index -1.
TEST_F(PlayerCardsTest, DealingEdgeCases) {
    struct Case {
        const char* what;
        std::vector<int32_t> deck;
        int32_t slots;
        int32_t fixedHand;
        std::vector<int32_t> hand;
        std::vector<int32_t> deckIndexes;
        int32_t readPosition;
    };
    const Case cases[] = {
        {"a deck shorter than the hand", {21, 22}, 3, 0, {21, 22, 0}, {0, 1, -1}, 2},
        {"a fixed hand stays empty", {21, 22, 23}, 3, 1, {0, 0, 0}, {-1, -1, -1}, 0},
        {"no slots", {21}, 0, 0, {}, {}, 0},
        {"a negative slot count", {21}, -3, 0, {}, {}, 0},
        {"an empty deck", {}, 2, 0, {0, 0}, {-1, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same fighter runs through all rows, so each row sets the deck, slot count and
        // fixed-hand value again before dealing.
        fighter.setDeck(deckOf(c.deck));
        fighter.skillSlotCount = c.slots;
        fighter.fixedHand = c.fixedHand;
        fighter.dealHand();
        EXPECT_EQ(handIds(fighter), c.hand);
        std::vector<int32_t> indexes;
        for (const SkillSlot& slot : fighter.hand) indexes.push_back(slot.deckIndex);
        EXPECT_EQ(indexes, c.deckIndexes);
        EXPECT_EQ(fighter.deckReadPosition, c.readPosition);
        // Only the first card dealt starts charged, so slot 0 is ready whenever a card was dealt
        // into it and otherwise no slot is.
        EXPECT_EQ(fighter.firstReadySlot(), c.hand.empty() || c.hand[0] == 0 ? -1 : 0);
    }
}

TEST_F(PlayerCardsTest, AnExhaustedDeckIsNotReused) {
    // A single point operation refills all the holes in slot order. With 14 and 15 left for three
    // holes, slots 0 and 1 are filled and slot 2 stays empty.
    for (int n = 1; n <= 3; ++n) fighter.useCard(n);
    fighter.addCardPoints(1);
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{14, 15, 0}));
    fighter.useCard(1);
    fighter.addCardPoints(1);
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{0, 15, 0}));
    // The position stays at 5 after the failed refill; it does not wrap back to cards already
    // dealt.
    EXPECT_EQ(fighter.deckReadPosition, 5);
}

// ---- Adding a card to a fixed hand ----

TEST_F(PlayerCardsTest, AddingACardToAFixedHand) {
    struct Case {
        const char* what;
        int32_t fixedHand;
        int32_t cardId;
        bool charged;
        bool fullHand;
        int32_t expectedId;  // in slot 0
        int32_t expectedDeckIndex;
        int32_t expectedCharge;
    };
    // Cards are looked up in the deck by id, so 13 arrives with deck index 2. Id 0 needs its own
    // refusal because unused deck entries carry that id and would match. A charged card gets a
    // fixed large charge rather than its cost of 100.
    const Case cases[] = {
        {"charged", 1, 13, true, false, 13, 2, 0x1FFFFFFF},
        {"not charged", 1, 14, false, false, 14, 3, 0},
        {"a hand that is not fixed", 0, 13, true, false, 0, -1, 0},
        {"another fixed-hand value", 2, 13, true, false, 0, -1, 0},
        {"a card not in the deck", 1, 99, true, false, 0, -1, 0},
        {"the empty skill is no card", 1, 0, true, false, 0, -1, 0},
        {"a full hand", 1, 13, true, true, 11, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighter.fixedHand = c.fixedHand;
        fighter.hand.assign(3, SkillSlot{});
        // Charge 5 marks the cards already held, so the row shows that a full hand keeps both its
        // cards and their charges.
        if (c.fullHand) fighter.hand.assign(3, held(11, 100, 0, 5, 0));
        fighter.addCardToHand(c.cardId, c.charged);
        EXPECT_EQ(fighter.hand[0].skill.id, c.expectedId);
        EXPECT_EQ(fighter.hand[0].deckIndex, c.expectedDeckIndex);
        EXPECT_EQ(fighter.hand[0].charge, c.expectedCharge);
        if (!c.fullHand) {
            EXPECT_EQ(handIds(fighter)[1], 0) << "one slot only";
        }
    }
}

TEST_F(PlayerCardsTest, AddedCardsGoToTheFirstEmptySlotWithinTheSlotCount) {
    fighter.fixedHand = 1;
    fighter.hand.assign(3, SkillSlot{});
    fighter.hand[0] = held(11, 100, 0, 0, 0);
    fighter.addCardToHand(12, false);
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{11, 12, 0}));
    // Slot 2 exists in the hand and is empty, but a slot count of 2 puts it out of reach, so card
    // 13 is dropped.
    fighter.skillSlotCount = 2;
    fighter.addCardToHand(13, false);
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{11, 12, 0})) << "slot 2 is beyond the slot count";
}

// ---- Card points ----

TEST_F(PlayerCardsTest, CardPointsChargeOnlyCardsStillCharging) {
    fighter.hand[1].charge = 95;
    fighter.hand[2].charge = kMaxInt - 3;
    // With the highest possible cost the card is still charging at 3 below the int limit, so the
    // 10 points reach it and would overflow without the clamp. A cost of 100 would make it ready
    // and the points would be skipped.
    fighter.hand[2].skill.cost = kMaxInt;
    fighter.addCardPoints(10);
    EXPECT_EQ(fighter.hand[0].charge, 100) << "a ready card gains nothing";
    EXPECT_EQ(fighter.hand[1].charge, 105) << "the charge may pass the cost";
    EXPECT_EQ(fighter.hand[2].charge, kMaxInt) << "saturates";

    fighter.hand[1].charge = 50;
    fighter.addCardPoints(std::numeric_limits<int32_t>::min());
    // Negative points are subtracted in full and the charge is not held at 0: 50 plus the lowest
    // int still fits in an int.
    EXPECT_EQ(fighter.hand[1].charge, std::numeric_limits<int32_t>::min() + 50);
}

TEST_F(PlayerCardsTest, WithAFixedHandEmptySlotsStayEmptyAfterPoints) {
    fighter.fixedHand = 1;
    // The cards dealt in the set-up stay in the hand although it is now fixed; what changes is
    // that the hole is no longer filled from the deck, by points or by time.
    fighter.useCard(2);
    fighter.addCardPoints(10);
    fighter.timeCardPoints = 1;
    fighter.addCardPointsByTime(1.0f);
    EXPECT_EQ(handIds(fighter), (std::vector<int32_t>{11, 0, 13}));
    EXPECT_EQ(fighter.hand[2].charge, 10);
}

TEST_F(PlayerCardsTest, TimePointsPayOutEachIntervalWhileSwitchedOn) {
    // Defaults without game parameters: 3 points each 60 frames.
    fighter.addCardPointsByTime(1.0f);
    EXPECT_EQ(fighter.hand[1].timer, 0.0f) << "off until the fight starts";

    fighter.timeCardPoints = 1;
    // The timer adds up the time scale, one per call here, so 59 calls stop one short of the
    // interval. The 60th pays 3 points and sets the timer back to 0.
    for (int i = 0; i < 59; ++i) fighter.addCardPointsByTime(1.0f);
    EXPECT_EQ(fighter.hand[1].charge, 0);
    EXPECT_EQ(fighter.hand[1].timer, 59.0f);
    EXPECT_EQ(fighter.hand[0].timer, 0.0f) << "a ready card's timer stands";
    fighter.addCardPointsByTime(1.0f);
    EXPECT_EQ(fighter.hand[1].charge, 3);
    EXPECT_EQ(fighter.hand[1].timer, 0.0f);

    // A NaN added to the timer would stay there and fail every later comparison with the interval,
    // and infinity could not be counted down again, so either one must leave the timer as it was.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        fighter.addCardPointsByTime(bad);
        EXPECT_EQ(fighter.hand[1].timer, 0.0f) << "a time scale that is not a number is ignored";
    }
    fighter.addCardPointsByTime(0.5f);
    EXPECT_EQ(fighter.hand[1].timer, 0.5f);
}

TEST_F(PlayerCardsTest, TimePointsFollowTheGameParameters) {
    GameParameterManager* parameters = GameParameterManager::createInstance();
    // The message carries a raw pointer to the text followed by its length at the offset of
    // Length. Both are copied in as bytes, and the text must stay alive until applyMessage
    // returns, which the caller's temporary string does.
    const auto apply = [parameters](const std::string& text) {
        uint8_t payload[sizeof(BattleTextPayload)] = {};
        const char* pointer = text.c_str();
        const int32_t length = static_cast<int32_t>(text.size());
        std::memcpy(payload, &pointer, sizeof pointer);
        std::memcpy(payload + offsetof(BattleTextPayload, Length), &length, sizeof length);
        parameters->applyMessage(payload, sizeof payload);
    };
    fighter.timeCardPoints = 1;
    // The time is given in seconds at 60 frames each: 0.5 becomes 30 frames, so 30 calls pay out 7
    // points once.
    apply(R"({"card_point_time": 0.5, "card_point_per_time": 7})");
    for (int i = 0; i < 30; ++i) fighter.addCardPointsByTime(1.0f);
    EXPECT_EQ(fighter.hand[1].charge, 7);

    apply(R"({"card_point_time": 0})");
    for (int i = 0; i < 100; ++i) fighter.addCardPointsByTime(1.0f);
    EXPECT_EQ(fighter.hand[1].charge, 7) << "an interval of 0 never pays out";
}

// ---- Buttons and the CPU's queries ----

TEST_F(PlayerCardsTest, AvailableButtonsKeepOnlyReadyCardsAndAnAvailableSpecial) {
    fighter.skillSlotCount = 5;
    // Slot 0 is one point short, slot 1 is exactly charged, slot 2 is empty and slots 3 and 4 are
    // ready. The special gauge is also one short of its maximum.
    fighter.hand = {held(1, 100, 0, 99), held(2, 100, 0, 100), SkillSlot{}, held(4, 1, 0, 1),
                    held(5, 1, 0, 1)};
    fighter.specialGaugeMax = 100;
    fighter.specialGauge = 99;
    struct Case {
        uint32_t mask;
        uint32_t expected;
    };
    // Bits 0x10000 to 0x100000 stand for slots 0 to 4 and 0x200000 for the special attack; the
    // other bits pass through. From 0x3F0000, slots 1, 3 and 4 remain: 0x20000 + 0x80000 +
    // 0x100000 = 0x1A0000. A full mask loses 0x250000 and becomes 0xFFDAFFFF.
    const Case cases[] = {
        {0x30, 0x30},         {0x10000, 0},  {0x20000, 0x20000},   {0x40000, 0},
        {0x180010, 0x180010}, {0x200000, 0}, {0x3F0000, 0x1A0000}, {0xFFFFFFFF, 0xFFDAFFFF},
    };
    for (const Case& c : cases) EXPECT_EQ(fighter.availableButtons(c.mask), c.expected) << std::hex << c.mask;

    fighter.hand[0].charge = 100;
    EXPECT_EQ(fighter.availableButtons(0x10000), 0x10000u);
    fighter.specialGauge = 100;
    EXPECT_EQ(fighter.availableButtons(0x200000), 0x200000u);
    // With a maximum of -1 a plain "gauge at or above maximum" test would pass at 1000, so a
    // fighter without a gauge needs a separate check.
    fighter.specialGaugeMax = -1;
    fighter.specialGauge = 1000;
    EXPECT_EQ(fighter.availableButtons(0x200000), 0u) << "no gauge";
    fighter.skillSlotCount = 2;
    EXPECT_EQ(fighter.availableButtons(0x180000), 0u) << "beyond the slot count";
    fighter.skillSlotCount = 9;
    // The bound is the smaller of slot count and hand size: with a count of 9 and one card held,
    // slot 0 keeps its bit and slot 1 loses it.
    fighter.hand.resize(1);
    EXPECT_EQ(fighter.availableButtons(0x30000), 0x10000u) << "beyond the hand";
}

TEST_F(PlayerCardsTest, ReadySlotQueries) {
    struct Case {
        const char* what;
        std::vector<SkillSlot> hand;
        int32_t slots;
        int32_t first;
        int32_t best;
        int32_t ofCategory2;
        int32_t countCategory2;
    };
    // The best slot goes by category rank, not by position. With categories 1, 3, 2, 2, 4 the 4 at
    // index 4 wins, as no 0 is held. Category 255 at index 1 takes over from the 2 before it, and
    // then even the 0 after it cannot replace it. Ties keep the earlier slot.
    const Case cases[] = {
        {"nothing ready", {held(1, 100, 2, 0), SkillSlot{}, held(3, 100, 1, 99)}, 3, -1, -1, -1, 0},
        {"category order 0, 4, 2, 3, 1",
         {held(1, 1, 1, 1), held(2, 1, 3, 1), held(3, 1, 2, 1), held(4, 1, 2, 1), held(5, 1, 4, 1)},
         5,
         0,
         4,
         2,
         2},
        {"a category-none slot is never displaced",
         {held(1, 1, 2, 1), held(2, 1, 255, 1), held(3, 1, 0, 1), held(4, 1, 9, 1)},
         4,
         0,
         1,
         0,
         1},
        {"equal categories: the lowest index", {held(1, 1, 3, 1), held(2, 1, 3, 1)}, 2, 0, 0, -1, 0},
        {"slots beyond the slot count do not count",
         {held(1, 5, 2, 0), held(2, 1, 2, 1), held(3, 1, 0, 1)},
         2,
         1,
         1,
         1,
         1},
        {"a slot count beyond the hand", {held(1, 1, 2, 1)}, 9, 0, 0, 0, 1},
        {"a negative slot count", {held(1, 1, 2, 1)}, -1, -1, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hand is replaced directly, without a deal, so its length and the slot count can
        // disagree on purpose.
        fighter.hand = c.hand;
        fighter.skillSlotCount = c.slots;
        EXPECT_EQ(fighter.firstReadySlot(), c.first);
        EXPECT_EQ(fighter.readySlot(), c.best);
        EXPECT_EQ(fighter.readySlotOfCategory(2), c.ofCategory2);
        EXPECT_EQ(fighter.countReadySlots(2), c.countCategory2);
    }
}

TEST(PlayerCards, SlotKeyBits) {
    // The bit is 0x10000 shifted left by the index for 0 to 4. Index 5 must give 0, since shifting
    // once more would produce 0x200000, the special attack's bit.
    const std::pair<int32_t, uint32_t> cases[] = {
        {-1, 0},      {0, 0x10000}, {1, 0x20000},
        {2, 0x40000}, {3, 0x80000}, {4, 0x100000},
        {5, 0},       {100, 0},     {std::numeric_limits<int32_t>::min(), 0}};
    for (const auto& [k, bit] : cases) EXPECT_EQ(PlayerCharacter::slotKeyBit(k), bit) << k;
}

// The CPU reads the fighter through its view; within the five keyed slots the view answers what
// the fighter's own queries do.
TEST_F(PlayerCardsTest, TheCpuViewAgreesWithTheFightersQueries) {
    const std::vector<std::vector<SkillSlot>> hands = {
        {held(1, 1, 1, 1), held(2, 1, 3, 1), held(3, 1, 2, 1), held(4, 1, 2, 0), held(5, 1, 4, 1)},
        {held(1, 1, 2, 1), held(2, 1, 255, 1), held(3, 1, 0, 1)},
        {SkillSlot{}, held(2, 9, 0, 8), held(3, 1, 7, 1)},
    };
    // The view is made once, before the hands are swapped in, so the comparisons also show that it
    // reads the fighter's current state and not a snapshot.
    const CpuFighterViewPlayer view(&fighter);
    for (const std::vector<SkillSlot>& hand : hands) {
        fighter.hand = hand;
        fighter.skillSlotCount = static_cast<int32_t>(hand.size());
        EXPECT_EQ(view.firstReadySlot(), fighter.firstReadySlot());
        EXPECT_EQ(view.bestReadySlot(), fighter.readySlot());
        // The view takes the category as a signed byte, so 255 arrives as -1 and must still match
        // a slot whose unsigned category is 255.
        for (uint8_t category : {0, 1, 2, 3, 4, 7, 255}) {
            SCOPED_TRACE(static_cast<int>(category));
            EXPECT_EQ(view.firstReadySlotOfKind(static_cast<int8_t>(category)),
                      fighter.readySlotOfCategory(category));
            EXPECT_EQ(view.countReadySlotsOfKind(static_cast<int8_t>(category)),
                      fighter.countReadySlots(category));
        }
        // The range runs one past each end of the five slots, so both functions also have to agree
        // on giving no bit there.
        for (int32_t k = -1; k <= 5; ++k)
            EXPECT_EQ(CpuFighterView::slotKey(k), PlayerCharacter::slotKeyBit(k));
    }
}

}  // namespace
