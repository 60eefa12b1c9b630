// The match object, its entries' per-step work, the result's winner and the action kinds.
#include "game/data/battle_player_controllers.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <tuple>

#include "fake_battle_core.h"
#include "game/battle/action_kind_table.h"
#include "game/battle/battle_touch_input.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/battle/fighter_auto_controller.h"
#include "game/data/battle_result.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Runs a match of two entries, each the other's opponent, against a fake engine that reads hit
// points from an array the tests fill. While the match is running, UpdateEntries takes the words
// in the shared touch input, records, replays or masks them, and writes the result back in place.
// Controllers and CPU strength are set on an entry before its Setup call where a test depends on
// them. The remaining tests cover the winner, unit hit points, cards, the action kind table and
// entry time.
class EntriesTest : public platform::testing::RuntimeTest {
protected:
    EntriesTest() {
        // The master data is one shared store, so it is reset before the parameter goes in and
        // again in the destructor. Otherwise the value set here would reach other tests.
        MasterDataStore::ResetInstance();
        MasterDataStore::Instance().GameParameters.Set(
            BattlePlayerEntry::kCpuGroupsParameter,
            std::make_shared<MasterParam<float>>(BattlePlayerEntry::kCpuGroupsParameter,
                                                 std::vector<float>{10.0f}));
        // The array is read at the time of the call, so a test may fill hp after the fixture is
        // built. Every player other than 0 reads the second value.
        engine.on(&BattleCorePlayerGetHp, [this](int player) { return hp[player == 0 ? 0 : 1]; });
        for (int i = 0; i < 2; ++i) {
            auto entry = std::make_shared<BattlePlayerEntry>();
            entry->set_PlayerIndex(i);
            entry->set_Unit(std::make_shared<OwnedUnitModel>());
            entry->SetProxy(std::make_shared<BattlePlayerProxy>(i));
            match->Entries.push_back(entry);
        }
        // Linked only after the loop, when both entries exist. The opponents are plain pointers,
        // and the match's list holds the entries they point to.
        match->Entries[0]->set_Opponent(match->Entries[1].get());
        match->Entries[1]->set_Opponent(match->Entries[0].get());
    }
    ~EntriesTest() override { MasterDataStore::ResetInstance(); }

    BattlePlayerEntry& entry(int i) { return *match->Entries[static_cast<std::size_t>(i)]; }
    // The controller is placed in the unit before Setup runs. The mode is set last, so the one the
    // test asks for is in force whatever Setup does.
    std::shared_ptr<FighterAutoController> GiveController(int i, int32_t mode) {
        auto controller = std::make_shared<FighterAutoController>();
        entry(i).get_Unit()->get_AutoController().set_Value(controller);
        entry(i).Setup();
        controller->set_Mode(mode);
        return controller;
    }

    // Declared before the match and the input, so it is destroyed after them.
    FakeBattleCore engine;
    std::shared_ptr<BattlePlayerControllers> match = std::make_shared<BattlePlayerControllers>();
    BattleTouchInput input;
    float hp[2] = {0.0f, 0.0f};
};

TEST_F(EntriesTest, NothingChangesWhileTheMatchIsNotRunning) {
    auto statistics = std::make_shared<BattleStatisticsRecord>();
    statistics->PlayerIndex = 0;
    match->AttachStatistics(statistics);
    entry(0).set_ActionMaskEnabled(true);
    input.SetInput(0x55u, 0);
    match->UpdateEntries(input);
    EXPECT_EQ(statistics->StepCount, 0.0f);
    // The mask is already enabled here, yet the word is untouched: a match that is not running
    // skips the masking as well as the counting.
    EXPECT_EQ(input.GetInput(0), 0x55u);
    EXPECT_EQ(entry(0).get_LastInput(), 0);
    match->set_IsRunning(true);
    match->UpdateEntries(input);
    EXPECT_EQ(statistics->StepCount, 1.0f);
    // LastInput holds the word from before the mask. An enabled mask that was never set clears the
    // word, as RecordModeTest shows, yet 0x55 is still kept here.
    EXPECT_EQ(entry(0).get_LastInput(), 0x55);
}

TEST_F(EntriesTest, AnEnabledMaskOfZeroClearsTheWord) {
    match->set_IsRunning(true);
    entry(1).set_ActionMaskEnabled(true);
    // Zero is a mask like any other and lets no bit through. It does not mean that there is no
    // mask; the enabled flag decides that.
    entry(1).set_ActionMask(0);
    input.SetInput(0xFFu, 1);
    entry(0).set_ActionMaskEnabled(true);
    entry(0).set_ActionMask(ActionKindTable::GetMask(0));
    // Kind 0 has the mask 0x10000, so 0x10004 keeps its high bit and loses the 4.
    input.SetInput(0x10004u, 0);
    match->UpdateEntries(input);
    EXPECT_EQ(input.GetInput(1), 0u);
    EXPECT_EQ(input.GetInput(0), 0x10000u);
}

class RecordModeTest : public EntriesTest, public testing::WithParamInterface<int> {};

// With index 1 the entry's own word is 0x99, but the recording must hold player 0's 0x40. Masking
// comes after recording, so the sample is intact although the word ends as 0.
TEST_P(RecordModeTest, RecordsPlayerZerosWordBeforeTheEntrysOwnMask) {
    const int index = GetParam();
    const auto controller = GiveController(index, FighterAutoController::kRecord);
    match->set_IsRunning(true);
    entry(index).set_ActionMaskEnabled(true);
    for (int step = 0; step < 3; ++step) {
        // Written anew in each step because UpdateEntries has replaced the masked word with 0.
        input.SetInput(0x40u, 0);
        input.SetInput(0x99u, 1);
        match->UpdateEntries(input);
        EXPECT_EQ(input.GetInput(index), 0u) << "masked after recording";
    }
    // Three steps with the same word become a single sample of three frames, not three samples.
    ASSERT_EQ(controller->get_Recording()->Samples.size(), 1u);
    EXPECT_EQ(controller->get_Recording()->Samples[0].Input, 0x40);
    EXPECT_EQ(controller->get_Recording()->Samples[0].Frames, 3);
}

INSTANTIATE_TEST_SUITE_P(Entries, RecordModeTest, testing::Values(0, 1));

// Follows six steps of alternating pause and clip. During a pause the CPU flag is 1 and the word
// stays 0; while the clip drives, the flag is 0 and the word is 0x8.
TEST_F(EntriesTest, InReplayTheCpuDrivesExactlyBetweenClips) {
    const auto controller = GiveController(1, FighterAutoController::kReplay);
    auto clip = std::make_shared<AutoClip>();
    clip->Situation = std::make_shared<AutoSituation>();
    // Two steps of 0x8 from the clip's first step.
    clip->Samples.push_back(AutoSample{0x8, 1, 2, 0.0f, 1.0f, -1, {}});
    controller->Clips.push_back(clip);
    // A pause of 0.02 s: a step and a bit at 60 steps a second.
    entry(1).set_CpuStrength(0.99f);
    match->set_IsRunning(true);
    std::vector<int> cpu;
    std::vector<uint32_t> words;
    for (int step = 0; step < 6; ++step) {
        tick(1, 1.0f / 60.0f);
        // Cleared in each step, so the size check below means exactly one CPU-control call per
        // step.
        engine.clear();
        // Starts each step from 0, so a non-zero word afterwards can only come from the clip.
        input.SetInput(0u, 1);
        match->UpdateEntries(input);
        const auto calls = engine.callsOf("PlayerSetCpuControl");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].arg<int>(0), 1);
        cpu.push_back(calls[0].arg<int>(1));
        words.push_back(input.GetInput(1));
    }
    // Pause, the clip's two frames and the step that passes its last frame, pause, the clip again.
    EXPECT_EQ(cpu, (std::vector<int>{1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(words, (std::vector<uint32_t>{0, 0x8, 0x8, 0x8, 0, 0x8}));
}

struct StrengthCase {
    float strength;
    int32_t group;
};

class CpuStrengthTest : public EntriesTest, public testing::WithParamInterface<StrengthCase> {};

// The expected groups fit the strength times the parameter 10, held between 1 and 10: 0.5 gives 5,
// and 1.5 would give 15 but is cut to 10. Zero and negative strengths give 1.
TEST_P(CpuStrengthTest, GivesTheManagementGroup) {
    entry(1).set_CpuStrength(GetParam().strength);
    entry(1).Setup();
    EXPECT_EQ(entry(1).GetCpuManagementGroup(), GetParam().group);
}

// The strength 1.0e30 is far beyond what an int32 can hold, so the limit has to apply before the
// conversion to an integer.
INSTANTIATE_TEST_SUITE_P(Strengths, CpuStrengthTest,
                         testing::Values(StrengthCase{0.5f, 5}, StrengthCase{1.5f, 10}, StrengthCase{0.0f, 1},
                                         StrengthCase{-1.0f, 1}, StrengthCase{1.0e30f, 10}));

TEST_F(EntriesTest, OverridesOfZeroOrMoreWin) {
    EXPECT_EQ(entry(0).GetCpuActionSet(), 1);
    // Zero is a valid override and must beat the default of 1. A check for non-zero would ignore
    // it.
    entry(0).set_CpuActionSetOverride(0);
    EXPECT_EQ(entry(0).GetCpuActionSet(), 0);
    entry(0).set_CpuManagementGroupOverride(4);
    EXPECT_EQ(entry(0).GetCpuManagementGroup(), 4);
}

// The winner is a player index, or 2 for a draw. Before ComputeWinner has run the result reads -1.
struct WinnerCase {
    float hp0;
    float hp1;
    int32_t winner;
};

class WinnerTest : public EntriesTest, public testing::WithParamInterface<WinnerCase> {};

TEST_P(WinnerTest, TheStrictlyHighestHpWinsAndATieIsADraw) {
    hp[0] = GetParam().hp0;
    hp[1] = GetParam().hp1;
    BattleResult result(match, {});
    // The hit points are already set here, so this shows that building the result does not work
    // out the winner by itself.
    EXPECT_EQ(result.get_Winner(), -1);
    result.ComputeWinner();
    EXPECT_EQ(result.get_Winner(), GetParam().winner);
}

INSTANTIATE_TEST_SUITE_P(Hp, WinnerTest,
                         testing::Values(WinnerCase{300.0f, 200.0f, 0}, WinnerCase{200.0f, 300.0f, 1},
                                         WinnerCase{100.0f, 100.0f, 2}, WinnerCase{0.0f, 0.0f, 2},
                                         WinnerCase{0.0f, 1.0f, 1}));

TEST_F(EntriesTest, MessagesGoToEveryEntryAndUnitHpIsWrittenBack) {
    match->SetAllPlayerModes();
    match->PostPlayerSwitches(3, 4);
    // Four events in all, from two calls on a match with two entries.
    EXPECT_EQ(engine.count("EngineSendEvent"), 4);
    match->ApplyUnitHp(1, 0, true, 123.0);
    EXPECT_EQ(entry(1).get_Unit()->get_HpTimestamp(), 123.0);
    EXPECT_TRUE(entry(1).get_Unit()->get_IsKnockedOut());
    // Entry 0 also gets 0 hit points, but in this match type its unit must not be marked as
    // knocked out.
    match->set_MatchType(BattlePlayerControllers::kDojoMatch);
    match->ApplyUnitHp(0, 0, true, 5.0);
    EXPECT_FALSE(entry(0).get_Unit()->get_IsKnockedOut()) << "a dojo battle without its opponent";
    // Leaves the list empty, so the fixture's entry() must not be used after this.
    match->ResetEntries();
    EXPECT_TRUE(match->Entries.empty());
}

TEST_F(EntriesTest, AKnockOutBelowZeroLeavesTheFighterAtZeroAndKnockedOut) {
    // The name hp here hides the fixture's array. The case with 24 comes last on purpose of order:
    // the unit was knocked out just before, so the flag must also be cleared again.
    for (const auto& [hp, stored, knockedOut] :
         {std::tuple{-49, 0, true}, std::tuple{0, 0, true}, std::tuple{24, 24, false}}) {
        match->SetUnitHp(0, hp);
        EXPECT_EQ(entry(0).get_Unit()->get_Hp(), stored) << hp;
        EXPECT_EQ(entry(0).get_Unit()->get_IsKnockedOut(), knockedOut) << hp;
    }
}

TEST_F(EntriesTest, CardsGoToTheHandByIdOrTypeFromTheDeck) {
    auto deck = std::make_shared<CardDeck>(1, "deck", true, "");
    for (const auto& [id, type] :
         {std::pair{11, "Attack"}, std::pair{12, "Support"}, std::pair{13, "Support"}}) {
        CardRow row;
        row.id = id;
        row.battleCardId = id * 10;
        row.cardType = type;
        deck->get_Cards().push_back(OwnedCardModel::New(std::make_shared<CardDefinition>(row)));
    }
    entry(1).set_Deck(deck);
    // Drops earlier calls, so the three posts counted below come from the two card calls.
    engine.clear();
    match->AddCardsById(1, {12, 11});
    // The deck holds two Support cards, but one requested type adds one card. With the two ids
    // before it that makes three posts.
    match->AddCardsByType(1, {static_cast<int32_t>(CardType::Support)});
    const auto posts = engine.callsOf("EngineSendEvent");
    ASSERT_EQ(posts.size(), 3u);
    ASSERT_TRUE(entry(1).get_LastCard());
    // Card 12 is neither the last id asked for, 11, nor the deck's other Support card, 13. It can
    // only come from the search by type.
    EXPECT_EQ(entry(1).get_LastCard()->get_CardId(), 12) << "the first card of the type";
    // An id the deck does not hold and a player without an entry fail with different exceptions,
    // so a caller can tell them apart.
    EXPECT_THROW(match->AddCardsById(1, {99}), std::invalid_argument);
    EXPECT_THROW(match->AddCardsById(2, {11}), std::out_of_range);
}

TEST(ActionKindTable, MasksAndLabelsByKind) {
    // Indexed by kind. Kinds 7 and 9 share the mask 0x1C20 and differ only in their label, so a
    // mask cannot be turned back into a kind. Kinds 0 and 4 are the reverse: one label, two masks.
    const int32_t masks[] = {0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 4, 8, 0x1C20, 0x2000, 0x1C20};
    for (int kind = 0; kind < ActionKindTable::kKindCount; ++kind) {
        EXPECT_EQ(ActionKindTable::GetMask(kind), masks[kind]) << kind;
        EXPECT_FALSE(ActionKindTable::GetLabel(kind).empty());
    }
    EXPECT_EQ(ActionKindTable::GetLabel(0), ActionKindTable::GetLabel(4));
    EXPECT_NE(ActionKindTable::GetLabel(7), ActionKindTable::GetLabel(9));
    EXPECT_THROW(ActionKindTable::GetMask(10), std::out_of_range);
    EXPECT_THROW(ActionKindTable::GetLabel(-1), std::out_of_range);
}

TEST(ActionKindTable, OnlyTheFiveButtonKindsAreBattleKinds) {
    // The pairs sit on both sides of each limit. Unlike the mask and label lookups, which throw,
    // this one answers false for a kind outside the table.
    const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {4, true}, {5, false}, {9, false}};
    for (const auto& [kind, battle] : cases) EXPECT_EQ(ActionKindTable::IsBattleKind(kind), battle) << kind;
}

// AdvanceTime returns the running total and not the step: 0.25, then 0.25 + 0.5 = 0.75. Frames are
// counted per call, however long the step is.
TEST(BattlePlayerEntryTime, EachStepAddsItsTimeAndCountsOneFrame) {
    BattlePlayerEntry entry;
    EXPECT_FLOAT_EQ(entry.AdvanceTime(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(entry.AdvanceTime(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(entry.get_ElapsedTime(), 0.75f);
    EXPECT_EQ(entry.get_FrameCount(), 2);
}

}  // namespace
