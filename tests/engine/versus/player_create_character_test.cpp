// The fighter a player record creates: nothing before the resources have loaded, then the record's
// hit points, seed, copied fields, gauge, deck and input plan, with the query interface reading it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../fighter/loaded_character_set.h"
#include "base/sys/random_generator.h"
#include "battle/game_parameter_manager.h"
#include "fighter/buff_table.h"
#include "fighter/common_resource_set.h"
#include "fighter/player_character.h"
#include "versus/cpu_ai_data_resource.h"
#include "presentation/event_queue.h"
#include "versus/player_battle_info.h"
#include "versus/player_interface_impl.h"

namespace {

using fighter_test::ResourceManagerTest;

// Holds one record for character 5 on top of the base fixture's resource manager. Tests adjust its
// fields first and create the fighter last, as the fighter takes most values at creation.
class CreateCharacterTest : public ResourceManagerTest {
protected:
    void SetUp() override {
        ResourceManagerTest::SetUp();
        record_.characterId = 5;
    }
    // The record lets go of its resources first, while the manager set up by the base class still
    // exists, and the base class is torn down last.
    void TearDown() override {
        record_.releaseResources();
        EventQueue::destroyInstance();
        GameParameterManager::destroyInstance();
        ResourceManagerTest::TearDown();
    }

    // Puts the resources into the loaded state through the helper instead of waiting for a real
    // load. A failed ASSERT only leaves this function, not the calling test, which is why the
    // tests check the fighter for null themselves.
    void loadRecord() {
        makeLoaded(record_.characterResources, record_.characterId);
        ASSERT_TRUE(record_.isLoaded());
    }

    PlayerBattleInfo record_;
};

TEST_F(CreateCharacterTest, NoFighterWithoutACharacterOrBeforeTheResourcesLoad) {
    record_.characterId = -1;
    EXPECT_FALSE(record_.loadCharacterResources());
    EXPECT_EQ(record_.createCharacter(0), nullptr);

    record_.characterId = 5;
    // Starting the load succeeds, but nothing has finished it yet, so the record is not loaded and
    // createCharacter still returns null.
    ASSERT_TRUE(record_.loadCharacterResources());
    EXPECT_FALSE(record_.isLoaded());
    EXPECT_EQ(record_.createCharacter(0), nullptr);
    // The query interface can be used before there is a fighter and then reports 0 hit points.
    EXPECT_EQ(record_.getPlayerInterface()->getHp(), 0.0f);
}

TEST_F(CreateCharacterTest, TheFighterTakesTheRecordAndTheQueryInterfaceReadsIt) {
    loadRecord();
    record_.hp = 520.0f;  // above max HP: the fighter starts full
    record_.maxHp = 500.0f;
    record_.attribute = 2;
    record_.specialDamageBonus = 15;
    record_.skillSlotCount = 4;
    record_.fixedHand = 1;
    record_.refillHp = true;
    record_.randomSeed = 1234;
    // With shuffling off the deck keeps the record's order, which the checks on deck[0] and
    // deck[1] depend on.
    record_.shuffleFlag = false;
    record_.skills[0] = SkillInfo(11, 1);
    record_.skills[1] = SkillInfo(12, 1);

    const std::shared_ptr<PlayerCharacter> fighter = record_.createCharacter(1);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->playerIndex, 1);
    EXPECT_EQ(fighter->characterId, 5);
    EXPECT_EQ(fighter->maxHp, 500.0f);
    EXPECT_EQ(fighter->hp, 500.0f);
    EXPECT_EQ(fighter->startHp, 500.0f);
    EXPECT_EQ(fighter->barrier, 0.0f);
    EXPECT_EQ(fighter->attribute, 2);
    EXPECT_EQ(fighter->specialDamageBonus, 15);
    EXPECT_EQ(fighter->skillSlotCount, 4);
    EXPECT_EQ(fighter->fixedHand, 1);
    EXPECT_EQ(fighter->refillHp, 1);
    // The fighter points at the record's two bonus tables and has no copies, so the record must
    // outlive any use of them through the fighter.
    EXPECT_EQ(fighter->recordStats, &record_.recordStats);
    EXPECT_EQ(fighter->secondEffectValues, &record_.secondEffectValues);
    // Comparing first draws proves both that the seed was passed on and that creating the fighter
    // has not already used up a number.
    EXPECT_EQ(fighter->random.next(), RandomGenerator(1234).next());
    // The deck takes all entries of the record, including the empty ones. Neither the slot count
    // of 4 nor the two skills set here shortens it.
    ASSERT_EQ(fighter->deck.size(), static_cast<size_t>(PlayerBattleInfo::kSkillCount));
    EXPECT_EQ(fighter->deck[0].id, 11);
    EXPECT_EQ(fighter->deck[1].id, 12);
    // The interface answers with the fighter's limited 500, not with the 520 still standing in the
    // record.
    EXPECT_EQ(record_.getPlayerInterface()->getHp(), 500.0f);
}

// A gaugeMax of -1 stands for a fighter without the gauge.
struct GaugeCase {
    int32_t recordType;
    int32_t gaugeMax;
};

class SpecialGaugeTest : public CreateCharacterTest, public testing::WithParamInterface<GaugeCase> {};

TEST_P(SpecialGaugeTest, OnlyRecordTypesFromThreeHaveTheGauge) {
    loadRecord();
    record_.recordType = GetParam().recordType;
    const std::shared_ptr<PlayerCharacter> fighter = record_.createCharacter(0);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->specialGaugeMax, GetParam().gaugeMax);
}

// Types 2 and 3 lie on either side of the limit, 1 and 4 one step further out.
INSTANTIATE_TEST_SUITE_P(RecordTypes, SpecialGaugeTest,
                         testing::Values(GaugeCase{1, -1}, GaugeCase{2, -1}, GaugeCase{3, 100},
                                         GaugeCase{4, 100}));

struct ControlCase {
    int32_t inputKind;
    int32_t cpuGroup;
    uint8_t playerControlled;
};

class PlayerControlledTest : public CreateCharacterTest, public testing::WithParamInterface<ControlCase> {};

TEST_P(PlayerControlledTest, TheInputKindDecidesWhetherAPlayerDrivesTheFighter) {
    loadRecord();
    record_.inputKind = GetParam().inputKind;
    record_.cpuManagementGroup = GetParam().cpuGroup;
    const std::shared_ptr<PlayerCharacter> fighter = record_.createCharacter(0);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->playerControlled, GetParam().playerControlled);
}

// Host input and the versus receiver count as a player, both CPU kinds do not, and an unknown kind
// such as 99 falls on the side without a player.
INSTANTIATE_TEST_SUITE_P(InputKinds, PlayerControlledTest,
                         testing::Values(ControlCase{PlayerBattleInfo::kInputHost, 0, 1},
                                         ControlCase{PlayerBattleInfo::kInputCpu, -1, 0},
                                         ControlCase{PlayerBattleInfo::kInputCpuAlt, 4, 0},
                                         ControlCase{PlayerBattleInfo::kInputVersusReceiver, 0, 1},
                                         ControlCase{99, 0, 0}));

// Whoever creates the fighter (the battle's round controller or the viewer) gets it with the record's
// buff from the common buff table, and its input planned from the common set's CPU tables.
TEST_F(CreateCharacterTest, TheFighterComesWithTheRecordsBuff) {
    // Removes any common set left from earlier, so the tables filled in below are the only ones
    // the fighter can find.
    CommonResourceSet::destroyInstance();
    CommonResourceSet* common = CommonResourceSet::createInstance();
    auto table = std::make_shared<BuffTableResourceData>();
    const std::string json = R"([{"id": 4, "type": 2, "effect_value": 5, "effect_frame": -1}])";
    ASSERT_TRUE(table->parse(json.data(), json.size()));
    // The table was parsed directly, without a loader that would report it as finished, so its
    // state is set by hand.
    table->setState(vesk::ResourceData::kLoaded);
    common->buffTable.bind(vesk::ResourceHandleBase<vesk::ResourceData>(std::move(table)));
    auto cpu = std::make_shared<CpuAIDataResource>();
    // The braces set every other member to zero, so only the id and the group carry meaning.
    CpuAIManagementData management{};
    management.id = 1;
    management.managementGroupId = 7;
    cpu->setManagementTable(&management, 1);
    CpuAIActionData action{};
    action.id = 1;
    action.actionSetId = 3;
    cpu->setActionTable(&action, 1);
    common->cpuAiData = cpu;
    common->complete = true;

    loadRecord();
    // The number is looked up as an id in the buff table: 4 finds the entry with type 2 and effect
    // value 5, which must then be in the fighter's first buff slot.
    record_.buffValue = 4;
    record_.inputKind = PlayerBattleInfo::kInputCpu;
    record_.cpuManagementGroup = 7;
    record_.cpuActionSet = 3;
    const std::shared_ptr<PlayerCharacter> fighter = record_.createCharacter(1);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->buffs.slots()[0].type, 2);
    EXPECT_EQ(fighter->buffs.slots()[0].effectValue, 5.0f);
    // Group 7 with set 3 is in the common tables: a CPU drives the fighter, not random input.
    EXPECT_EQ(record_.planInput(1, common->cpuAiData.get()).source, PlayerBattleInfo::InputPlan::Source::Cpu);
    // Ends the life of the shared set, so later tests do not see these tables. The common pointer
    // must not be used after this.
    CommonResourceSet::destroyInstance();
}

}  // namespace
