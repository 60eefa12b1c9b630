// The CPU input of a fighter: phases switched by health, the host's switch and AI change, the
// queries of the player interface, and reproducible key traces under fixed seeds.
#include "versus/cpu_player_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cpu_fake_fighter_view.h"
#include "versus/cpu_ai.h"
#include "versus/cpu_ai_controller.h"
#include "versus/external_player_input.h"

namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// The bit the CPU needs on its own fighter before it presses keys. The fixture below sets it for
// each test, so an expected 0 there has another cause.
constexpr uint32_t kStatusFree = 20;

// Drives the controller directly, with no input around it. One command and one endless action are
// enough, as these tests look at the choice of phase and not at the keys.
class CpuPhaseTest : public ::testing::Test {
protected:
    CpuPhaseTest() {
        tables_.commands = {command(1, 0x1)};
        tables_.actions = {actionRecord(1, 10, 1, -1)};
    }

    // Takes tables_ as it is at the call, so a test must fill the management records first. The
    // controller gets the resource by reference, and data_ keeps it alive for the whole test.
    void initController(int32_t group = 7) {
        data_ = tables_.build();
        controller_.init(group, 0, fighters_.own, *data_);
    }
    // Works as a percentage only because the fake fighter's maxHp stays at its default of 100.
    void setHealthPercent(float percent) { fighters_.own.hp = percent; }

    CpuTables tables_;
    std::shared_ptr<CpuAIDataResource> data_;
    FakeFighterPair fighters_;
    // Declared last and so destroyed first, before the fighters and the data it was initialised
    // with.
    CpuAIController controller_;
};

TEST_F(CpuPhaseTest, RunsOfEqualThresholdsMakeThePhases) {
    // Record 3 stands first in the table but makes the second phase, so table order does not
    // decide. Record 4 belongs to group 8 and is left out. Each record brings six weights, hence
    // 12 for the phase of records 1 and 2.
    tables_.management = {managementRecord(3, 7, 50), managementRecord(1, 7, 100),
                          managementRecord(2, 7, 100), managementRecord(4, 8, 100)};
    initController();
    ASSERT_EQ(controller_.phases().size(), 2u);
    EXPECT_EQ(controller_.phases()[0]->categoryWeights().size(), 12u) << "records 1 and 2";
    EXPECT_EQ(controller_.phases()[1]->categoryWeights().size(), 6u) << "record 3";
    EXPECT_EQ(controller_.phases()[1]->hpPercent(), 50);
}

TEST_F(CpuPhaseTest, TheNextPhaseStartsBelowItsThresholdAndNeverGoesBack) {
    tables_.management = {managementRecord(1, 7, 100), managementRecord(2, 7, 100),
                          managementRecord(3, 7, 50)};
    initController();
    std::vector<uint32_t> indexes;
    // The threshold itself does not switch: 50.0 stays in phase 0 and 49.9 moves to phase 1. The
    // last value heals the fighter back to 100 to show that the index does not return.
    for (const float percent : {100.0f, 60.0f, 50.0f, 49.9f, 100.0f}) {
        setHealthPercent(percent);
        controller_.update();
        indexes.push_back(controller_.phaseIndex());
    }
    EXPECT_THAT(indexes, ElementsAre(0, 0, 0, 1, 1));
}

TEST_F(CpuPhaseTest, ABigHitPassesSeveralPhasesInOneFrame) {
    tables_.management = {managementRecord(1, 7, 100), managementRecord(2, 7, 50),
                          managementRecord(3, 7, 30)};
    initController();
    // 60 is below neither 50 nor 30, so the first phase stays. 20 is below both, so a single
    // update must go from phase 0 to phase 2.
    setHealthPercent(60.0f);
    controller_.update();
    EXPECT_EQ(controller_.phaseIndex(), 0u);
    setHealthPercent(20.0f);
    controller_.update();
    EXPECT_EQ(controller_.phaseIndex(), 2u);
    EXPECT_EQ(controller_.currentPhase(), controller_.phases()[2].get());
}

TEST_F(CpuPhaseTest, AGroupWithoutRecordsHasNoPhases) {
    tables_.management = {managementRecord(1, 8, 100)};
    // The only record is of group 8, so group 7 finds nothing. Update, reset and the key query
    // must all cope with having no current phase.
    initController(7);
    EXPECT_TRUE(controller_.phases().empty());
    controller_.update();
    controller_.reset();
    EXPECT_EQ(controller_.getKeys(), 0u);
    EXPECT_EQ(controller_.currentPhase(), nullptr);
}

// A CPU input over the fake fighters: its host input answers `hostWord`.
class CpuPlayerInputTest : public ::testing::Test {
protected:
    CpuPlayerInputTest() {
        // Each command has a key bit of its own, so the level alone tells which command is
        // running.
        tables_.commands = {command(1, 0x1), command(2, 0x2), command(3, 0x4)};
        // Action 10: five frames of 0x1, then 0x2 until dropped; group 7 only uses it.
        tables_.actions = {actionRecord(1, 10, 1, 5, 1, 10, 3), actionRecord(2, 10, 2, -1, 1, 10, 3),
                           actionRecord(3, 20, 3, -1, 1, 10, 4)};
        // The groups differ only in their number. Which action runs depends on the action set
        // passed to makeInput(): set 3 reaches action 10 and set 4 reaches action 20.
        tables_.management = {managementRecord(1, 7, 100), managementRecord(2, 9, 100)};
        // The reader looks at hostWord_ when it is called, so a test changes the host's keys by
        // assigning the field before an update.
        hostInput_ = std::make_shared<ExternalPlayerInput>(0, [this] { return hostWord_; });
        fighters_.own.set({kStatusFree});
        // The fake view lives in the fixture; the input only borrows it.
        view_ = std::shared_ptr<const CpuFighterView>(&fighters_.own, [](const CpuFighterView*) {});
    }

    // Rebuilds the data at each call, so changes a test makes to tables_ count only if they come
    // before it.
    std::unique_ptr<CpuPlayerInput> makeInput(int32_t group = 7, int32_t actionSet = 3) {
        data_ = tables_.build();
        return std::make_unique<CpuPlayerInput>(
            CPU_PLAYER_INPUT_CREATE_DESC{group, actionSet, nullptr, hostInput_}, view_, data_);
    }

    // Runs one update per frame and notes the level after it. The input keeps its state between
    // calls, so levels(4) followed by levels(2) covers frames 1 to 6 of one run.
    std::vector<uint32_t> levels(CpuPlayerInput& input, int frames) {
        std::vector<uint32_t> keys;
        for (int i = 0; i < frames; ++i) {
            input.update();
            keys.push_back(input.getKeyLevel());
        }
        return keys;
    }

    CpuTables tables_;
    std::shared_ptr<CpuAIDataResource> data_;
    FakeFighterPair fighters_;
    std::shared_ptr<const CpuFighterView> view_;
    uint32_t hostWord_ = 0;
    std::shared_ptr<ExternalPlayerInput> hostInput_;
};

TEST_F(CpuPlayerInputTest, PressesWhatTheCurrentPhaseDecides) {
    auto input = makeInput();
    EXPECT_TRUE(input->isCpuControl());
    EXPECT_EQ(input->getInputType(), BattleCore::CharacterInput::kTypeCpu);
    // The two records of action 10 run one after the other: five frames of command 1, then command
    // 2 with no frame limit. That is why the queries below answer action 10 but command 2.
    EXPECT_THAT(levels(*input, 7), ElementsAre(0x1, 0x1, 0x1, 0x1, 0x1, 0x2, 0x2));
    EXPECT_EQ(input->getActionId(), 10);
    EXPECT_EQ(input->getCommandId(), 2);
    EXPECT_EQ(input->getConditionId(), 7) << "the management group of the phase";
    EXPECT_TRUE(input->isBusy());
    EXPECT_EQ(input->getFrame(), 0u);
    EXPECT_EQ(input->getDelay(), 0u);
    EXPECT_TRUE(input->isFrameAvailable());
}

TEST_F(CpuPlayerInputTest, TriggersAreTakenAgainstThePreviousFrame) {
    auto input = makeInput();
    input->update();
    EXPECT_EQ(input->getKeyTrigger(), 0x1u);
    EXPECT_TRUE(input->isAnyKeyTriggered());
    // One update has already run, so five more end on the sixth frame, where 0x1 gives way to 0x2.
    // The press and the release therefore show up in the same frame.
    levels(*input, 5);
    EXPECT_EQ(input->getKeyTrigger(), 0x2u);
    EXPECT_EQ(input->getKeyOffTrigger(), 0x1u);
    input->update();
    EXPECT_EQ(input->getKeyTrigger(), 0u);
    EXPECT_FALSE(input->isAnyKeyTriggered());
}

TEST_F(CpuPlayerInputTest, SwitchedOffTheHostKeysDriveTheFighter) {
    auto input = makeInput();
    input->update();
    input->setCpuControl(false);
    // The edges are taken from the last level, whichever source gave it. From 0x1 to 0x30 presses
    // 0x30 and releases 0x1; from 0x30 to 0x10 presses nothing and releases 0x20.
    hostWord_ = 0x30;
    input->update();
    EXPECT_EQ(input->getKeyLevel(), 0x30u);
    EXPECT_EQ(input->getKeyTrigger(), 0x30u);
    EXPECT_EQ(input->getKeyOffTrigger(), 0x1u) << "against the CPU's keys of the frame before";
    hostWord_ = 0x10;
    input->update();
    EXPECT_EQ(input->getKeyLevel(), 0x10u);
    EXPECT_EQ(input->getKeyTrigger(), 0u);
    EXPECT_EQ(input->getKeyOffTrigger(), 0x20u);
}

TEST_F(CpuPlayerInputTest, SwitchingOnRestartsThePhaseOnlyFromOff) {
    auto input = makeInput();
    levels(*input, 4);
    input->setCpuControl(true);  // already on: the action goes on
    // Frames 5 and 6 of the same run: the last 0x1, then 0x2. A restart would have given 0x1
    // twice.
    EXPECT_THAT(levels(*input, 2), ElementsAre(0x1, 0x2));

    input->setCpuControl(false);
    levels(*input, 3);
    input->setCpuControl(true);  // from off: the action is chosen again
    input->setCpuControl(true);
    // The old action had already reached 0x2, so seeing 0x1 again proves that it was chosen anew.
    // The second call finds the switch on and must leave the new action alone.
    EXPECT_THAT(levels(*input, 6), ElementsAre(0x1, 0x1, 0x1, 0x1, 0x2, 0x2));
}

TEST_F(CpuPlayerInputTest, ChangingTheAiKeepsTheSwitch) {
    auto input = makeInput();
    levels(*input, 2);
    input->setCpuControl(false);
    // The change is made while the switch is off and must not turn it on. The condition already
    // answers group 9 before any update, while the action stays -1 until the phase has run.
    input->changeCpuAi(9, 4);
    EXPECT_FALSE(input->isCpuControl());
    EXPECT_EQ(input->desc().managementGroup, 9);
    EXPECT_EQ(input->desc().actionSet, 4);
    EXPECT_EQ(input->desc().hostInput, hostInput_);
    EXPECT_EQ(input->getConditionId(), 9);
    EXPECT_EQ(input->getActionId(), -1) << "a fresh phase";
    input->setCpuControl(true);
    // Set 4 admits only action 20, whose command 3 presses 0x4, so a leftover of the old set would
    // show as 0x1 or 0x2.
    EXPECT_THAT(levels(*input, 3), Each(0x4u));
    EXPECT_EQ(input->getActionId(), 20);
}

TEST_F(CpuPlayerInputTest, GroupZeroStartsSwitchedOff) {
    // Gives group 0 a record of its own, so the test can tell "switched off" from "has no phases".
    tables_.management.push_back(managementRecord(3, 0, 100));
    auto input = makeInput(0);
    EXPECT_FALSE(input->isCpuControl());
    EXPECT_EQ(input->controller().phases().size(), 1u) << "the tables are still read";
    hostWord_ = 0x8;
    EXPECT_THAT(levels(*input, 2), Each(0x8u));
}

TEST_F(CpuPlayerInputTest, WithoutPhasesItPressesNothingAndAnswersDefaults) {
    auto input = makeInput(5);
    EXPECT_TRUE(input->isCpuControl());
    // The host holds a key throughout. The level stays 0 because the switch is on: a CPU without
    // phases does not fall back to the host's keys.
    hostWord_ = 0x8;
    EXPECT_THAT(levels(*input, 3), Each(0u));
    EXPECT_EQ(input->getActionId(), -1);
    EXPECT_EQ(input->getCommandId(), -1);
    EXPECT_EQ(input->getConditionId(), -1);
    EXPECT_FALSE(input->isBusy());
    // Switching on from off restarts the phase, and here there is none to restart. The test passes
    // if the calls return.
    input->setCpuControl(false);
    input->setCpuControl(true);
}

TEST_F(CpuPlayerInputTest, WithoutTablesOrHostInputNothingBreaks) {
    // View, data, fighter and host input are all null, so each path (CPU on, CPU off, AI changed)
    // has to answer with nothing behind it.
    CpuPlayerInput input(CPU_PLAYER_INPUT_CREATE_DESC{7, 3, nullptr, nullptr}, nullptr, nullptr);
    input.update();
    input.setCpuControl(false);
    input.update();
    input.changeCpuAi(9, 4);
    EXPECT_EQ(input.getKeyLevel(), 0u);
    EXPECT_TRUE(input.controller().phases().empty());
}

// A richer opponent for the traces: reactions, skills and several categories.
CpuTables traceTables() {
    CpuTables tables;
    // Command 4 has no keys of its own but a skill kind of 0, the kind of the first ready slot in
    // trace(). The others are plain commands.
    tables.commands = {command(1, 0x1), command(2, 0x12), command(3, 0x200), command(4, 0, 0),
                       command(5, 0x840)};
    tables.actions = {actionRecord(1, 10, 1, 8, 1, 5),  actionRecord(2, 10, 2, 4, 1, 5),
                      actionRecord(3, 11, 3, 12, 1, 3), actionRecord(4, 12, 4, 6, 2, 4),
                      actionRecord(5, 13, 5, 10, 3, 2), actionRecord(6, 14, 2, 20, 8, 1)};
    // The second record takes over below 40 percent health. It moves the weight of the third
    // category from 30 to 80 and raises the reactions to 80, so both halves of the table are used
    // in one trace.
    tables.management = {
        managementRecord(1, 7, 100, {40, 30, 30, 0, 0, 0}, {30, 30, 50, 50, 50, 50, 50, 50, 50, 50}),
        managementRecord(2, 7, 40, {10, 10, 80, 0, 0, 0}, {80, 80, 80, 80, 80, 80, 80, 80, 80, 80})};
    tables.parameters = {2.5f, 4, 12, 30};
    return tables;
}

// Frames of a scripted fight: the opponent walks in and out, attacks, falls and rises; the CPU's
// fighter is hit now and then and loses health.
std::vector<uint32_t> trace(uint32_t seed) {
    // Must come before the input, so that seeds drawn while the input is built are from the fixed
    // sequence as well. Being first, it is also destroyed last.
    FixedCpuSeeds seeds(seed);
    FakeFighterPair fighters;
    fighters.own.addReadySlot(0);
    fighters.own.addChargingSlot(1);
    fighters.own.addReadySlot(2);
    const auto data = traceTables().build();
    std::shared_ptr<const CpuFighterView> view(&fighters.own, [](const CpuFighterView*) {});
    CpuPlayerInput input(CPU_PLAYER_INPUT_CREATE_DESC{7, 1, nullptr, nullptr}, view, data);
    std::vector<uint32_t> keys;
    for (int frame = 0; frame < 900; ++frame) {
        // The opponent moves from 0.5 to 6.45 over 120 frames and then jumps back. The CPU's
        // fighter stays at 0, so this is also the distance between them.
        fighters.opp.x = 0.5f + static_cast<float>(frame % 120) / 20.0f;
        // Both sets are emptied each frame, so the status depends on the frame number alone and
        // nothing carries over.
        fighters.opp.flags.clear();
        fighters.own.flags.clear();
        // The periods of 90, 150, 200, 70 and 110 frames differ, so the states overlap in changing
        // combinations instead of one repeating pattern.
        if (frame % 90 < 20) fighters.opp.set({28});
        if (frame % 150 > 130) fighters.opp.set({23});
        if (frame % 200 > 180) fighters.opp.set({3});
        if (frame % 70 < 10) fighters.opp.set({11});
        // Status 10 replaces the free status for the frames whose remainder is 96 to 109, which
        // takes control from the CPU for 14 frames in 110.
        fighters.own.set({frame % 110 > 95 ? 10u : 20u});
        // Health falls by 0.1 a frame: frame 600 is at 40, the next is below it and starts the
        // second phase, and the last frame still has 10.1.
        fighters.own.hp = 100.0f - static_cast<float>(frame) / 10.0f;
        input.update();
        keys.push_back(input.getKeyLevel());
    }
    return keys;
}

TEST(CpuPlayerInputTrace, FixedSeedsGiveTheSameKeysEveryRun) {
    const std::vector<uint32_t> first = trace(1234);
    EXPECT_EQ(trace(1234), first);
    EXPECT_NE(trace(4321), first) << "another seed, another fight";
    // Equal traces would also come from an input that presses nothing, so more than 300 of the 900
    // frames must have a key down.
    int pressed = 0;
    for (uint32_t keys : first) pressed += keys != 0 ? 1 : 0;
    EXPECT_GT(pressed, 300) << "the trace exercises the AI";
}

}  // namespace
