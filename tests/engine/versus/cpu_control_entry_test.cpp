// The host drives the CPU opponent of a battle through the C entry points: it fills the CPU tables,
// the CPU side's fighter gets a CPU input (or a random one without data), and the player entries
// switch it off and on and change its AI.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/engine.h"
#include "battle_core.h"
#include "cpu_fake_fighter_view.h"
#include "fighter/player_character.h"
#include "fighter/player_interface.h"
#include "tests/engine/battle/battle_flow_fixture.h"
#include "tools/datatool/cpu_ai_writer.h"
#include "versus/cpu_player_input.h"
#include "versus/random_player_input.h"

namespace {

constexpr int kCpuSide = 1;

// Two opponents: group 1 plays set 1 (keys 0x10), group 2 plays set 2 (keys 0x20).
datatool::CpuAiTables tables() {
    datatool::CpuAiTables tables;
    tables.parameters = {3.0f, 4, 8, 0};
    tables.commands = {{1, 0x10, -1}, {2, 0x20, -1}};
    tables.actions = {{1, 1, 1, -1, 10, 0, 1, -1, 5}, {2, 2, 1, -1, 20, 0, 2, -1, 5}};
    datatool::CpuAiManagementRecord first;
    first.id = 1;
    first.managementGroupId = 1;
    first.categoryWeight = {100, 0, 0, 0, 0, 0};
    datatool::CpuAiManagementRecord second = first;
    second.id = 2;
    second.managementGroupId = 2;
    tables.management = {first, second};
    return tables;
}

class CpuControlEntryTest : public battle_flow::BattleFlowTest {
protected:
    // The host's way: one tables file, read and handed to the four entries.
    void fillTables() {
        tablesFile_ = datatool::writeCpuAiTables(tables());
        datatool::CpuAiTablesView view;
        ASSERT_EQ(datatool::readCpuAiTables(tablesFile_, view), "");
        datatool::handCpuAiTablesTo(view, BattleCoreSetCpuAiTable, BattleCoreSetCpuAiManagementTable,
                                    BattleCoreSetCpuAiActionTable, BattleCoreSetCpuAiParameters);
    }

    // A battle of the host's fighter against a CPU of the group and set; true once both fighters exist.
    bool startCpuBattle(int32_t group, int32_t actionSet) {
        player1_.cpu(group, actionSet);
        setUpBattle(60);
        startBattle();
        return runUntil([this] { return fighter(kCpuSide) != nullptr; }, battle_flow::kLoadBudget, true);
    }

    static BattleCore::PlayerInterface* cpuPlayer() {
        BattleCore::Engine* engine = BattleCore::Engine::getInstance();
        return engine ? engine->getPlayerInterface(kCpuSide) : nullptr;
    }

    // Steps the CPU fighter's input as the battle step does, the fighter free to act.
    static uint32_t stepInput(PlayerCharacter& cpu) {
        cpu.status->setBit(20, true);
        cpu.input->update();
        return cpu.input->getKeyLevel();
    }

    std::vector<uint8_t> tablesFile_;
};

TEST_F(CpuControlEntryTest, TheHostSwitchesTheCpuAndChangesItsAi) {
    fillTables();
    ASSERT_TRUE(startCpuBattle(1, 1));
    PlayerCharacter& cpuFighter = *fighter(kCpuSide);
    auto* cpu = dynamic_cast<CpuPlayerInput*>(cpuFighter.input.get());
    ASSERT_NE(cpu, nullptr) << "the tables hold the group and the set";
    EXPECT_EQ(cpuFighter.input->getInputType(), BattleCore::CharacterInput::kTypeCpu);
    EXPECT_TRUE(cpu->isCpuControl());
    EXPECT_EQ(stepInput(cpuFighter), 0x10u);
    ASSERT_NE(cpuPlayer(), nullptr);
    EXPECT_EQ(cpuPlayer()->getCpuActionId(), 10);
    EXPECT_EQ(cpuPlayer()->getCpuConditionId(), 1);
    EXPECT_EQ(cpuPlayer()->isCpuBusy(), 1);

    BattleCorePlayerSetCpuControl(kCpuSide, 0);
    EXPECT_FALSE(cpu->isCpuControl());
    EXPECT_EQ(stepInput(cpuFighter), 0u) << "the host's input, which presses nothing";
    BattleCorePlayerSetCpuControl(kCpuSide, 1);
    EXPECT_TRUE(cpu->isCpuControl());
    EXPECT_EQ(stepInput(cpuFighter), 0x10u);

    BattleCorePlayerSetCpuControl(kCpuSide, 0);
    BattleCorePlayerChangeCpuAi(kCpuSide, 2, 2);
    EXPECT_FALSE(cpu->isCpuControl()) << "the change keeps the switch";
    EXPECT_EQ(cpuPlayer()->getCpuConditionId(), 2);
    BattleCorePlayerSetCpuControl(kCpuSide, 1);
    EXPECT_EQ(stepInput(cpuFighter), 0x20u);
    EXPECT_EQ(cpuPlayer()->getCpuActionId(), 20);

    // Entries for a side that does not exist do nothing.
    BattleCorePlayerSetCpuControl(2, 0);
    BattleCorePlayerChangeCpuAi(-1, 1, 1);
    EXPECT_TRUE(cpu->isCpuControl());
}

TEST_F(CpuControlEntryTest, WithoutCpuDataRandomKeysDriveTheFighter) {
    FixedCpuSeeds seeds(5);
    ASSERT_TRUE(startCpuBattle(5, 1));
    PlayerCharacter& cpuFighter = *fighter(kCpuSide);
    auto* random = dynamic_cast<RandomPlayerInput*>(cpuFighter.input.get());
    ASSERT_NE(random, nullptr);
    EXPECT_TRUE(random->isEnabled());

    BattleCorePlayerSetCpuControl(kCpuSide, 0);
    EXPECT_FALSE(random->isEnabled());
    BattleCorePlayerChangeCpuAi(kCpuSide, 1, 1);
    EXPECT_EQ(cpuFighter.input.get(), random) << "only a CPU input changes its AI";
    EXPECT_EQ(cpuPlayer()->getCpuActionId(), -1);
    BattleCorePlayerSetCpuControl(kCpuSide, 1);
    EXPECT_TRUE(random->isEnabled());

    // Held words, each drawn after the last one's hold; the battle may have stepped the input already.
    std::vector<uint32_t> keys;
    for (int frame = 0; frame < 100; ++frame) keys.push_back(stepInput(cpuFighter));
    int changes = 0;
    for (size_t i = 1; i < keys.size(); ++i) changes += keys[i] != keys[i - 1] ? 1 : 0;
    EXPECT_GE(changes, 2);
    EXPECT_LE(changes, 4);
}

TEST_F(CpuControlEntryTest, GroupZeroWithoutDataGetsARandomInputSwitchedOff) {
    ASSERT_TRUE(startCpuBattle(0, 1));
    auto* random = dynamic_cast<RandomPlayerInput*>(fighter(kCpuSide)->input.get());
    ASSERT_NE(random, nullptr);
    EXPECT_FALSE(random->isEnabled());
}

}  // namespace
