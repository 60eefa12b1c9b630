// The player query interface: defaults before and after the fighter, the values it reads from the
// record, the fighter and the model, the skill records with their combination hints, and the bone
// transform records.
#include "versus/player_interface_impl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cctype>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "fighter/character_resource_set.h"
#include "fighter/motion/character_mot_head.h"
#include "fighter/motion/player_status.h"
#include "fighter/player_character.h"
#include "presentation/chara_model_controller.h"
#include "versus/cpu_player_input.h"
#include "versus/external_player_input.h"
#include "versus/player_battle_info.h"
#include "versus/random_player_input.h"

namespace {

using testing::ElementsAre;
using SkillRecord = PlayerInterfaceImpl::SkillRecord;

// Each test gets its own record, resources and query object. The fighter is left out on purpose,
// so a test can look at the queries before one is attached.
class PlayerInterfaceTest : public testing::Test {
protected:
    void SetUp() override {
        // The values differ from one another, so a getter that reads the wrong field fails.
        record_.maxHp = 450.0f;
        record_.recordType = 3;
        record_.characterId = 5;
        record_.teamValue = 7;
    }

    // The caller has to hold the returned pointer for as long as it needs the fighter. The query
    // object does not keep the fighter alive, and once the last owner lets go the queries answer
    // their defaults.
    std::shared_ptr<PlayerCharacter> attachFighter(int32_t playerIndex = 0) {
        auto fighter = std::make_shared<PlayerCharacter>(playerIndex);
        query_.setFighter(fighter);
        return fighter;
    }

    // The query hands out an untyped pointer, null when the slot has no record, so callers check
    // it before reading.
    const SkillRecord* skillRecord(int slot) {
        return static_cast<const SkillRecord*>(query_.getSkillInfo(slot));
    }

    PlayerBattleInfo record_;
    CharacterResourceSet resources_;
    // Must stay below record_ and resources_: it is built from their addresses, and members are
    // created in declaration order and destroyed in reverse.
    PlayerInterfaceImpl query_{&record_, &resources_};
};

TEST_F(PlayerInterfaceTest, BeforeTheFighterQueriesAnswerTheirDefaults) {
    EXPECT_EQ(query_.getHp(), 0.0f);
    EXPECT_EQ(query_.getSkillCount(), 0);
    EXPECT_EQ(query_.getSurgeGauge(), 0);
    // -1 tells a missing fighter from one whose gauge is merely empty, which the current value of
    // 0 cannot do.
    EXPECT_EQ(query_.getSurgeGaugeMax(), -1);
    EXPECT_EQ(query_.getSkillInfo(0), nullptr);
    EXPECT_EQ(query_.getSkillCategory(0), -1);
    EXPECT_EQ(query_.getOpponentComboCount(), 0);
    EXPECT_FALSE(query_.isSurgeBlowReady());
    EXPECT_EQ(query_.getMotionValue(), 0.0f);
    EXPECT_EQ(query_.getWallDistance(), 0.0f);
    EXPECT_EQ(query_.getRoundsToWin(), 0);
    // Starts away from 0 to show how the two list queries differ without a fighter: getStatusFlags
    // clears the count, while getIntList returns null and leaves the count as it was. A caller of
    // getIntList must therefore test the pointer.
    int count = 5;
    EXPECT_EQ(query_.getStatusFlags(&count), nullptr);
    EXPECT_EQ(count, 0);
    count = 5;
    EXPECT_EQ(query_.getIntList(&count), nullptr);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(query_.getCpuActionId(), -1);
    EXPECT_EQ(query_.getCpuCommandId(), -1);
    EXPECT_EQ(query_.getCpuConditionId(), -1);
    EXPECT_EQ(query_.isCpuBusy(), 0);

    // The record's own values need no fighter.
    EXPECT_EQ(query_.getMaxHp(), 450.0f);
    EXPECT_EQ(query_.getRecordType(), 3);
    EXPECT_EQ(query_.getCharacterId(), 5);
    EXPECT_EQ(query_.getTeamValue(), 7);
}

TEST_F(PlayerInterfaceTest, AGoneFighterGivesTheDefaultsAgain) {
    auto fighter = attachFighter();
    fighter->hp = 300.0f;
    fighter->barrier = 25.0f;
    fighter->position = {1.5f, 0.25f, -3.0f, 1.0f};
    // The reported health includes the barrier: 300 + 25 = 325.
    EXPECT_EQ(query_.getHp(), 325.0f);
    EXPECT_EQ(query_.getSurgeGaugeMax(), 100);
    float xyz[3] = {};
    // Three floats are written. The fourth component of the fighter's position is not handed out,
    // so an array of three is large enough.
    ASSERT_TRUE(query_.getPosition(xyz));
    EXPECT_EQ(xyz[0], 1.5f);
    EXPECT_EQ(xyz[1], 0.25f);
    EXPECT_EQ(xyz[2], -3.0f);
    // Releases the only owner. The query object was not told, so it has to notice by itself that
    // the fighter is gone.
    fighter.reset();
    EXPECT_EQ(query_.getHp(), 0.0f);
    EXPECT_EQ(query_.getSurgeGaugeMax(), -1);
    EXPECT_FALSE(query_.getPosition(xyz));
}

TEST_F(PlayerInterfaceTest, FighterValuesAreReadAsTheyAre) {
    auto fighter = attachFighter();
    PlayerCharacter opponent(1);
    fighter->opponent = &opponent;
    // The combo and hit counters are set on the opponent, not on the fighter, because that is
    // where the three queries read them.
    opponent.comboCount = 4;
    opponent.comboHits = 6;
    opponent.skillHits = 2;
    fighter->specialGauge = 70;
    fighter->specialReady = 1;
    fighter->recoveryFrames = 12;
    fighter->frameAdvantage = -3;
    fighter->roundsWon = 1;
    fighter->roundsToWin = 2;
    fighter->turnTracker.distanceToLook = 3.5f;
    fighter->intList = {120, 80};

    EXPECT_EQ(query_.getOpponentComboCount(), 4);
    EXPECT_EQ(query_.getOpponentComboHits(), 6);
    EXPECT_EQ(query_.getOpponentSkillHits(), 2);
    EXPECT_EQ(query_.getSurgeGauge(), 70);
    EXPECT_TRUE(query_.isSurgeBlowReady());
    // Ready needs both fields: specialReady is still 1 here, and clearing specialEnabled is enough
    // to turn the answer off. The check above passes without setting specialEnabled, so it is on
    // by default.
    fighter->specialEnabled = 0;
    EXPECT_FALSE(query_.isSurgeBlowReady());
    EXPECT_EQ(query_.getRecoveryFrames(), 12);
    EXPECT_EQ(query_.getFrameAdvantage(), -3);
    EXPECT_EQ(query_.getRoundsWon(), 1);
    EXPECT_EQ(query_.getRoundsToWin(), 2);
    // The motion value is the turn tracker's distanceToLook.
    EXPECT_EQ(query_.getMotionValue(), 3.5f);
    int count = 0;
    const int* list = query_.getIntList(&count);
    // Guards the next line, which reads count entries from the returned pointer.
    ASSERT_EQ(count, 2);
    EXPECT_THAT(std::vector<int>(list, list + count), ElementsAre(120, 80));
    fighter->intList.clear();
    // An empty list answers null even with a fighter attached, the same as having no fighter.
    EXPECT_EQ(query_.getIntList(&count), nullptr);

    // Checks the answer without an opponent. It also drops the pointer before the local opponent
    // is destroyed, which happens before the fighter goes.
    fighter->opponent = nullptr;
    EXPECT_EQ(query_.getOpponentComboCount(), 0);
}

TEST_F(PlayerInterfaceTest, WallDistanceIsMeasuredToTheOwnSidesWall) {
    struct Case {
        int32_t player;
        float x;
        float distance;
    };
    // Player 1 measures to x = 17 and player 0 to x = -17. At x = 12 that is 17 - 12 = 5 for
    // player 1 and 12 + 17 = 29 for player 0; at x = -2 player 1 gets 17 + 2 = 19.
    const Case cases[] = {{1, 12.0f, 5.0f}, {0, 12.0f, 29.0f}, {0, -17.0f, 0.0f}, {1, -2.0f, 19.0f}};
    for (const Case& c : cases) {
        auto fighter = attachFighter(c.player);
        // The distance uses basePosition; position is left alone here.
        fighter->basePosition.x = c.x;
        EXPECT_EQ(query_.getWallDistance(), c.distance) << c.player << " at " << c.x;
    }
}

TEST_F(PlayerInterfaceTest, StatusFlagsAreOneBytePerBit) {
    auto fighter = attachFighter();
    // Bit 35 is the last of the 36, so a list that is one byte short fails.
    fighter->getStatus()->setBit(35, true);
    int count = 0;
    const uint8_t* flags = query_.getStatusFlags(&count);
    ASSERT_EQ(count, 36);
    std::vector<uint8_t> expected(36, 0);
    // The test never sets bit 7: a new fighter's status already has it on.
    expected[7] = 1;
    expected[35] = 1;
    EXPECT_EQ(std::vector<uint8_t>(flags, flags + count), expected);

    fighter->getStatus()->setBit(35, false);
    query_.getStatusFlags(&count);
    // flags comes from the first call, yet it shows the change after the second. The query refills
    // the same buffer, so a caller who needs the old values has to copy them.
    EXPECT_EQ(flags[35], 0);
}

// No fighter is attached: the list is built from the skills passed in, not from a fighter's hand.
TEST_F(PlayerInterfaceTest, SkillListHoldsIdAndCostOfEachSkill) {
    int count = -1;
    EXPECT_EQ(query_.getSkillList(&count), nullptr);
    EXPECT_EQ(count, 0);

    SkillDeck skills{};
    skills[0] = SkillInfo(11, 1);
    skills[0].cost = 40;
    skills[1] = SkillInfo(12, 1);
    query_.rebuildSkillList(skills.data(), static_cast<int>(skills.size()));
    const auto* list = static_cast<const SkillRecord*>(query_.getSkillList(&count));
    // The count covers all nine slots passed in. Empty ones stay in the list with id 0, so an
    // index in the list is also the slot in the deck.
    ASSERT_EQ(count, 9);
    EXPECT_EQ(list[0].Id, 11);
    EXPECT_EQ(list[0].Cost, 40);
    EXPECT_EQ(list[0].Charge, 0);
    EXPECT_EQ(list[1].Id, 12);
    // This skill's cost was not set, so 100 is the default of SkillInfo.
    EXPECT_EQ(list[1].Cost, 100);
    EXPECT_EQ(list[8].Id, 0);

    // A null pointer clears the list whatever the count says; the 9 must not lead to a read. A
    // count of 0 with valid skills also ends with no list.
    query_.rebuildSkillList(nullptr, 9);
    EXPECT_EQ(query_.getSkillList(&count), nullptr);
    query_.rebuildSkillList(skills.data(), 0);
    EXPECT_EQ(query_.getSkillList(&count), nullptr);
}

// A fighter whose hand the cases fill: slot i holds the skill of the given category, charge and
// deck index.
class SkillRecordTest : public PlayerInterfaceTest {
protected:
    // The three values that decide a hint. A card is ready once its charge reaches the cost, and a
    // lower deckIndex means an older card.
    struct Card {
        uint8_t category;
        int32_t charge;
        int32_t deckIndex;
    };

    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so without this line the record would lack
        // the values the base fixture gives it.
        PlayerInterfaceTest::SetUp();
        // Kept in a member, because the query object alone would not keep the fighter alive
        // between steps.
        fighter_ = attachFighter();
    }

    // Gives every card cost 50, so a charge of 50 or more is ready and 30 is still charging. Ids
    // count up from 101 in slot order.
    void deal(std::initializer_list<Card> cards) {
        // The slot count and the hand are set together, because the queries respect both limits.
        fighter_->skillSlotCount = static_cast<int32_t>(cards.size());
        fighter_->hand.assign(cards.size(), PlayerCharacter::SkillSlot{});
        int32_t id = 100;
        size_t i = 0;
        for (const Card& card : cards) {
            PlayerCharacter::SkillSlot& slot = fighter_->hand[i++];
            slot.skill = SkillInfo(++id, 1);
            slot.skill.cost = 50;
            slot.skill.category = card.category;
            slot.charge = card.charge;
            slot.deckIndex = card.deckIndex;
        }
    }

    // -99 stands for a slot without a record. It lies outside the hints the tests expect, -1 to 3,
    // so a missing record cannot pass for one of them.
    int32_t hint(int slot) {
        const SkillRecord* record = skillRecord(slot);
        return record ? record->State : -99;
    }

    std::shared_ptr<PlayerCharacter> fighter_;
};

TEST_F(SkillRecordTest, ASlotStillChargingHasNoHint) {
    deal({{1, 30, 0}});
    fighter_->hand[0].skill.hostByteB = 0xFE;
    const SkillRecord* record = skillRecord(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Id, 101);
    EXPECT_EQ(record->Charge, 30);
    EXPECT_EQ(record->Cost, 50);
    EXPECT_EQ(record->Kind, 1);
    EXPECT_EQ(record->State, -1);
    // The byte 0xFE is read as signed: 254 - 256 = -2.
    EXPECT_EQ(record->Flag, -2);
    EXPECT_EQ(record->Remaining, 0);
    // While the slot is charging this query hides the category, although the record's Kind above
    // already shows it as 1.
    EXPECT_EQ(query_.getSkillCategory(0), -1);
}

// The time left of a running special, read from the root motion state of known frame and max frame.
struct SpecialTimeCase {
    const char* what;
    uint8_t category;
    bool opponentBit0;
    int32_t running;  // int 0x2003
    uint32_t ownBit;  // 28 or 31
    float frame;
    float expected;
};

// The parameter comes in through WithParamInterface, because SkillRecordTest already derives from
// testing::Test and TestWithParam would bring in a second copy of that base.
class SpecialTimeTest : public SkillRecordTest, public testing::WithParamInterface<SpecialTimeCase> {};

TEST_P(SpecialTimeTest, ComesFromTheRootMotionState) {
    const SpecialTimeCase& c = GetParam();
    PlayerCharacter opponent(1);
    fighter_->opponent = &opponent;
    opponent.getStatus()->setBit(0, c.opponentBit0);
    PlayerStatus& own = *fighter_->getStatus();
    // Ids 0x2000 + n live at int index n + 5, where scripts write them.
    const auto setInt2 = [&own](uint32_t n, int32_t value) {
        own.setInt(PlayerStatus::kKindInt | (PlayerStatus::kInt2Offset + n), value);
    };
    setInt2(3, c.running);
    setInt2(0, 10);  // F
    setInt2(2, 15);  // G
    own.setBit(c.ownBit, true);
    // The shared pointer refers to the fighter's own root state, so the frame values set through
    // it are the ones the query reads.
    const std::shared_ptr<CharacterMotHead::State> root = fighter_->motHead->getCurrentState();
    root->maxFrame = 100.0f;  // D: the time runs once A reaches D - F - G = 75
    root->frame = c.frame;
    // Charge 50 equals the cost that deal gives each card, so the slot counts as ready.
    deal({{c.category, 50, 0}});
    const SkillRecord* record = skillRecord(0);
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(record->Remaining, c.expected);
    // fighter_ belongs to the fixture and outlives the local opponent, so the pointer must not be
    // left behind.
    fighter_->opponent = nullptr;
}

// The window runs from 75 up to 100 - 10 = 90, and the time left is 90 minus the frame: 10 at 80,
// 15 at 75, 9.5 at 80.5. Frames 74 and 95 lie outside and give 0, never a negative time. The
// category rows fit the hint ranking, where category 1 ranks 3, category 3 ranks 2 and category 2
// ranks 1: bit 28 takes rank 3, bit 31 takes rank 2 or more.
INSTANTIATE_TEST_SUITE_P(
    SkillRecord, SpecialTimeTest,
    testing::Values(SpecialTimeCase{"within the window", 3, true, 1, 31, 80.0f, 10.0f},
                    SpecialTimeCase{"at the window's start", 3, true, 1, 31, 75.0f, 15.0f},
                    SpecialTimeCase{"before the window", 3, true, 1, 31, 74.0f, 0.0f},
                    SpecialTimeCase{"past D - F", 3, true, 1, 31, 95.0f, 0.0f},
                    SpecialTimeCase{"a fraction is kept", 1, true, 1, 31, 80.5f, 9.5f},
                    SpecialTimeCase{"bit 28 needs the rank of category 1", 1, true, 1, 28, 80.0f, 10.0f},
                    SpecialTimeCase{"bit 28 with category 3", 3, true, 1, 28, 80.0f, 0.0f},
                    SpecialTimeCase{"bit 31 with category 2", 2, true, 1, 31, 80.0f, 0.0f},
                    SpecialTimeCase{"no opponent bit 0", 3, false, 1, 31, 80.0f, 0.0f},
                    SpecialTimeCase{"no special running", 3, true, 0, 31, 80.0f, 0.0f}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name and wants
        // each name to be unique, so two descriptions must not differ in punctuation alone.
        std::string name = info.param.what;
        // The cast is needed because isalnum has no defined result for a negative char. For
        // example, "past D - F" becomes past_D___F.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(SkillRecordTest, GatheredPointsAreCappedAtTheCost) {
    deal({{255, 80, 0}});
    const SkillRecord* record = skillRecord(0);
    ASSERT_NE(record, nullptr);
    // 80 points were gathered, but the record reports no more than the cost of 50.
    EXPECT_EQ(record->Charge, 50);
    EXPECT_EQ(record->Kind, -1);  // no category, sign-extended
    // The same byte as in Kind, widened without a sign: the record says -1 while this query says
    // 255. Here -1 is kept for a slot with no category to report.
    EXPECT_EQ(query_.getSkillCategory(0), 255);
}

TEST_F(SkillRecordTest, ThreeReadyCategoriesRankTheirHints) {
    deal({{1, 50, 0}, {2, 60, 1}, {3, 50, 2}});
    // The order does not follow the category numbers: with all three ready, category 1 gets 3,
    // category 3 gets 2 and category 2 gets 1.
    EXPECT_EQ(hint(0), 3);
    EXPECT_EQ(hint(1), 1);
    EXPECT_EQ(hint(2), 2);
    EXPECT_EQ(query_.getSkillCategory(1), 2);
}

TEST_F(SkillRecordTest, HintsNeedTwoCategoriesAndTheOldestCard) {
    struct Case {
        const char* what;
        std::vector<Card> cards;
        int slot;
        int32_t hint;
    };
    // Age goes by deckIndex, not by slot: of the two category 2 cards with indices 3 and 1, the
    // one in slot 1 is older and carries the hint. A card at charge 10 leaves one ready category,
    // hence -1. In the last case category 1 gets 2, not 3, because the ranks count just the
    // categories that are ready.
    const Case cases[] = {
        {"one category only", {{2, 50, 0}, {2, 50, 1}}, 0, -1},
        {"category 0 is its own", {{0, 50, 0}, {2, 50, 1}}, 0, 0},
        {"a younger card of the category", {{2, 50, 3}, {2, 50, 1}, {3, 50, 2}}, 0, -1},
        {"the oldest card of the category", {{2, 50, 3}, {2, 50, 1}, {3, 50, 2}}, 1, 1},
        {"a charging card does not count", {{2, 50, 0}, {3, 10, 1}}, 0, -1},
        {"two of three", {{3, 50, 0}, {1, 50, 1}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fighter, so the hand is emptied first. The loop then fills it card
        // by card, since deal takes an initializer list and not a vector.
        fighter_->hand.clear();
        fighter_->skillSlotCount = static_cast<int32_t>(c.cards.size());
        for (const Card& card : c.cards) {
            PlayerCharacter::SkillSlot slot;
            // The size is read before the card is added, so ids start at 1. An id of 0 would mark
            // the slot as empty.
            slot.skill = SkillInfo(1 + static_cast<int32_t>(fighter_->hand.size()), 1);
            slot.skill.cost = 50;
            slot.skill.category = card.category;
            slot.charge = card.charge;
            slot.deckIndex = card.deckIndex;
            fighter_->hand.push_back(slot);
        }
        EXPECT_EQ(hint(c.slot), c.hint);
    }
}

TEST_F(SkillRecordTest, AnAttackStateHoldsTheLastHint) {
    deal({{1, 50, 0}, {2, 50, 1}, {3, 50, 2}});
    // This query computes the hint and also stores it for slot 0. The loop below depends on that
    // stored value, so it has to come before any of the bits is set.
    EXPECT_EQ(hint(0), 3);
    for (uint32_t bit : {28u, 29u, 31u}) {
        SCOPED_TRACE(bit);
        // Clears the bit of the previous pass, so that each of the three is shown to hold the hint
        // on its own.
        fighter_->getStatus()->reset();
        fighter_->getStatus()->setBit(bit, true);
        fighter_->hand[1].charge = 0;  // a hint computed now would be -1
        EXPECT_EQ(hint(0), 3);
    }
    // A slot never queried holds 0.
    fighter_->hand[2].charge = 50;
    // Bit 31 from the last pass is still on, so slot 2 answers from its stored value although its
    // card is ready.
    EXPECT_EQ(hint(2), 0);
    // Released: the hint is computed again, now without the charging category 2.
    fighter_->getStatus()->reset();
    // Categories 1 and 3 are the ready ones now, so slot 0 leads two categories and gets 2, where
    // it got 3 among three.
    EXPECT_EQ(hint(0), 2);
}

TEST_F(SkillRecordTest, SlotsOutsideTheHandOrEmptyHaveNoRecord) {
    deal({{1, 50, 0}, {2, 50, 1}});
    // A default slot inside the hand's range has no skill, and its record is null just like that
    // of an index outside the hand.
    fighter_->hand[1] = PlayerCharacter::SkillSlot{};
    EXPECT_EQ(query_.getSkillInfo(1), nullptr);
    EXPECT_EQ(query_.getSkillInfo(2), nullptr);
    EXPECT_EQ(query_.getSkillInfo(-1), nullptr);
    EXPECT_EQ(query_.getSkillCategory(2), -1);
    EXPECT_EQ(query_.getSkillCategory(-1), -1);
    // A slot count beyond the hand the fighter holds reads nothing beyond it.
    fighter_->skillSlotCount = 9;
    // Slot 5 is below the claimed count of 9, but the hand holds two slots. The index has to be
    // checked against both limits.
    EXPECT_EQ(query_.getSkillInfo(5), nullptr);
    EXPECT_EQ(query_.getSkillCategory(5), -1);
}

TEST_F(PlayerInterfaceTest, BuffSlotsAreEmptyAndOutOfRangeSlotsAnswerNull) {
    attachFighter();
    // An empty slot and one out of range give the same null, so a caller cannot tell them apart by
    // the answer.
    for (int slot : {-1, 0, 3, 4}) EXPECT_EQ(query_.getBuffInfo(slot), nullptr) << slot;
}

// No fighter is attached here: these answers come from the model in the resources and depend on
// the record's character id.
TEST_F(PlayerInterfaceTest, ModelQueriesNeedTheRecordsCharacter) {
    auto model = std::make_shared<CharaModelController>();
    resources_.model = model;
    model->visible = 1;
    model->flag2 = 1;
    model->bounds = {1.0f, 2.0f, 3.0f, 4.0f};
    // The first entry, 0x0FFFFFFF, comes back from getBoneMap as -1, while 0 and 1 come back
    // unchanged.
    model->setBoneMap({0x0FFFFFFF, 0, 1});
    std::vector<kvAnimation::vgMatrix44> matrices(3);
    model->setBoneMatrices(3, matrices.data());

    std::array<float, 4> bounds{};
    int map[3] = {};
    int count = 0;
    EXPECT_TRUE(query_.isModelVisible());
    EXPECT_TRUE(query_.isModelFlag2());
    query_.getModelBounds(bounds.data());
    EXPECT_THAT(bounds, ElementsAre(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ(query_.getBoneMap(map, 3), 3);
    EXPECT_THAT(map, ElementsAre(-1, 0, 1));
    EXPECT_NE(query_.getModelBoneMatrices(&count), nullptr);
    EXPECT_EQ(count, 3);
    EXPECT_NE(query_.getBoneTransforms(&count), nullptr);
    EXPECT_EQ(count, 3);
    // A null destination has to be accepted without a write.
    query_.getModelBounds(nullptr);

    // The model is still in the resources, so the defaults below come from the character id alone.
    record_.characterId = -1;
    EXPECT_FALSE(query_.isModelVisible());
    EXPECT_FALSE(query_.isModelFlag2());
    query_.getModelBounds(bounds.data());
    // The bounds are overwritten with zeros, so the values from the earlier call do not linger in
    // the caller's array.
    EXPECT_THAT(bounds, ElementsAre(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(query_.getBoneMap(map, 3), 0);
    EXPECT_EQ(query_.getBoneName(0), nullptr);
    EXPECT_EQ(query_.getModelBoneMatrices(&count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(query_.getBoneTransforms(&count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(PlayerInterfaceTest, AModelWithoutBoneMatricesHasNoTransforms) {
    // The record still has character id 5 from SetUp, so it is the lack of matrices that gives
    // null here. The count is cleared from 7 to 0.
    resources_.model = std::make_shared<CharaModelController>();
    int count = 7;
    EXPECT_EQ(query_.getBoneTransforms(&count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST(BoneTransform, TakesAMatrixApartIntoPositionRotationAndScale) {
    // Half a turn about y (x and z axes flipped), scaled by 2, 3 and 4.
    const float turned[4][4] = {{-2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, -4, 0}, {1, 2, 3, 1}};
    // The translation is in the last row, and each scale is the length of a row, so -2 and -4 give
    // 2 and 4. The signs go into the rotation instead.
    const PlayerInterfaceImpl::BoneTransform a = PlayerInterfaceImpl::toTransform(turned);
    // The fourth position entry is 0, not the 1 in the corner of the matrix.
    EXPECT_THAT(a.Position, ElementsAre(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_THAT(a.Scale, ElementsAre(2.0f, 3.0f, 4.0f, 0.0f));
    // Rotation is in the order x, y, z, w, and half a turn about y is (0, 1, 0, 0). A quaternion
    // and its negative describe the same turn, so the sign is left open.
    EXPECT_NEAR(std::fabs(a.Rotation[1]), 1.0f, 1e-6f);
    EXPECT_NEAR(a.Rotation[0], 0.0f, 1e-6f);
    EXPECT_NEAR(a.Rotation[2], 0.0f, 1e-6f);
    EXPECT_NEAR(a.Rotation[3], 0.0f, 1e-6f);

    // A quarter turn about z, unscaled.
    const float quarter[4][4] = {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const PlayerInterfaceImpl::BoneTransform b = PlayerInterfaceImpl::toTransform(quarter);
    // A quarter turn has half the angle in its quaternion: the sine and cosine of 45 degrees are
    // both the square root of 0.5, about 0.707.
    const float half = std::sqrt(0.5f);
    EXPECT_NEAR(b.Rotation[0], 0.0f, 1e-6f);
    EXPECT_NEAR(b.Rotation[1], 0.0f, 1e-6f);
    EXPECT_NEAR(std::fabs(b.Rotation[2]), half, 1e-6f);
    EXPECT_NEAR(std::fabs(b.Rotation[3]), half, 1e-6f);
    EXPECT_THAT(b.Scale, ElementsAre(1.0f, 1.0f, 1.0f, 0.0f));
}

TEST(BoneTransform, AMatrixWithoutScaleHasTheIdentityRotation) {
    const float collapsed[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {5, 6, 7, 1}};
    const PlayerInterfaceImpl::BoneTransform t = PlayerInterfaceImpl::toTransform(collapsed);
    // With all three axes of length 0 there is no direction to derive a turn from, so the identity
    // stands in; dividing by the scale would give values that are not finite.
    EXPECT_THAT(t.Rotation, ElementsAre(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_THAT(t.Scale, ElementsAre(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_THAT(t.Position, ElementsAre(5.0f, 6.0f, 7.0f, 0.0f));

    // One collapsed axis leaves the rotation finite.
    const float flat[4][4] = {{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    // The loop binds to a data member of the returned temporary, which keeps the whole transform
    // alive until the loop ends.
    for (float component : PlayerInterfaceImpl::toTransform(flat).Rotation)
        EXPECT_TRUE(std::isfinite(component));
}

}  // namespace

namespace {

// CPU control reaches a CPU input and a random input; any other input ignores it.
TEST_F(PlayerInterfaceTest, CpuControlSwitchesTheCpuOrRandomInputOnly) {
    auto fighter = attachFighter();
    // Made with no host input and tied to the fighter by a plain pointer, so the fighter has to
    // outlive its use.
    auto cpu = std::make_shared<CpuPlayerInput>(CPU_PLAYER_INPUT_CREATE_DESC{1, 2, fighter.get(), nullptr});
    fighter->input = cpu;
    query_.setCpuControl(0);
    EXPECT_FALSE(cpu->isEnabled());
    query_.setCpuControl(1);
    EXPECT_TRUE(cpu->isEnabled());
    query_.setCpuControl(2);  // only 1 means on
    EXPECT_FALSE(cpu->isEnabled());
    EXPECT_EQ(query_.getCpuActionId(), -1);
    EXPECT_EQ(query_.isCpuBusy(), 0);

    auto random = std::make_shared<RandomPlayerInput>(nullptr);
    // Swapped without calling setFighter again: the query looks up the fighter's current input on
    // each call.
    fighter->input = random;
    query_.setCpuControl(1);
    EXPECT_TRUE(random->isEnabled());
    query_.setCpuControl(0);
    EXPECT_FALSE(random->isEnabled());

    fighter->input = std::make_shared<ExternalPlayerInput>(0, [] { return 0u; });
    query_.setCpuControl(1);  // a host input has no CPU to switch
    // Must pass without effect on an external input. The command id then stays at the same -1 as
    // without a fighter.
    query_.changeCpuAi(3, 4);
    EXPECT_EQ(query_.getCpuCommandId(), -1);
}

}  // namespace
