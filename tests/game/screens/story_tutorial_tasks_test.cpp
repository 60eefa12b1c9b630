// The story tutorial's battle tasks: the scripted fight (ends a preview first, CPU behaviour only once
// the battle runs, missing fighters, the tutorial deck) and the action mask.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/action_kind_table.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/master_param.h"
#include "game/data/owned_card_model.h"
#include "game/framework/service_locator.h"
#include "game/screens/story/action_mask_task.h"
#include "game/screens/story/scripted_battle_task.h"
#include "game/screens/story/story_names.h"
#include "tests/game/services/preview_fakes.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/fake_battle_core.h"

namespace {

using preview_fakes::RecordingMatchHost;

// Cards are told apart by id and assigned through fighterId. The order of the calls matters to the
// deck test, which expects the cards in the order they were added.
void AddCard(int id, int fighterId) {
    CardRow row;
    row.id = id;
    row.fighterId = fighterId;
    row.cardType = "Attack";
    MasterDataStore::Instance().Cards.Set(id, std::make_shared<CardDefinition>(row));
}

// A parameter holds a list of values; these tests need one, so the list has a single entry.
// Setting a key again replaces its value, which the deck test uses for each row.
void SetParameter(const std::string& key, float value) {
    MasterDataStore::Instance().GameParameters.Set(key,
                                                   std::make_shared<MasterParam<float>>(key, std::vector{value}));
}

// Gives each test an empty store with two fighters and a recording host in place of the real match
// host. Tests read the host's call list to see what the tasks asked for and in which order.
class StoryTutorialTasksTest : public platform::testing::RuntimeTest {
protected:
    StoryTutorialTasksTest() {
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
        preview_fakes::AddRarity();
        // These two ids match the task's defaults, so a task left as constructed finds both
        // fighters. Ids such as 7, 8 or 5 are absent on purpose.
        for (const int id : {1002, 1015})
            MasterDataStore::Instance().Fighters.Set(
                id, std::const_pointer_cast<FighterDefinition>(preview_fakes::Fighter(id, "F" + std::to_string(id))));
        // The member initialisers run before this body, so the host already exists when it is
        // registered.
        ServiceLocator::Register(host);
    }
    ~StoryTutorialTasksTest() override {
        // Runs before the members are destroyed, so the locator lets go of the host while the host
        // and the engine are still alive.
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    FakeBattleCore engine;
    std::shared_ptr<RecordingMatchHost> host = std::make_shared<RecordingMatchHost>();
};

TEST_F(StoryTutorialTasksTest, ARunningPreviewEndsBeforeTheScriptedFightStarts) {
    host->RunPreview();
    ScriptedBattleTask task;
    task.Execute();
    // The order is the point: the preview's end is recorded before the new start, and each happens
    // once.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"end 00", "start 11"}));
    ASSERT_EQ(host->started.size(), 1u);
    const std::shared_ptr<BattlePlayerControllers> match = host->started.front();
    ASSERT_EQ(match, task.get_Controllers());
    EXPECT_EQ(match->get_MatchMode(), ScriptedBattleTask::kScriptedMatch);
    EXPECT_EQ(match->get_StageData(), StoryNames::kTutorialStage);
    ASSERT_EQ(match->Entries.size(), 2u);
    // Each entry names the other as its opponent, so the link has to be made in both directions
    // once both exist.
    EXPECT_EQ(match->Entries[0]->get_Opponent(), match->Entries[1].get());
    EXPECT_EQ(match->Entries[1]->get_Opponent(), match->Entries[0].get());
    EXPECT_EQ(match->Entries[0]->get_Unit()->get_Definition()->Id, 1002);
    EXPECT_EQ(match->Entries[1]->get_Unit()->get_Definition()->Id, 1015);
    EXPECT_EQ(match->Entries[1]->get_PlayerIndex(), 1);
    // Starting the match doesn't finish the task; it waits for the battle to run so that it can
    // hand over the CPU behaviour.
    EXPECT_TRUE(task.isRunning());
}

TEST_F(StoryTutorialTasksTest, OnlyAViewerOrStartUpMatchIsEndedFirst) {
    for (const int mode : {0, 1, 2, 3}) {
        host->calls.clear();
        host->controllers = std::make_shared<BattlePlayerControllers>();
        host->controllers->set_MatchMode(mode);
        ScriptedBattleTask task;
        task.Execute();
        const bool ends = mode == 1 || mode == 3;
        // Only the first call is compared. Modes 1 and 3 must be ended before the start, while 0
        // and 2 lead straight to it.
        EXPECT_EQ(host->calls.front(), ends ? "end 00" : "start 11") << mode;
    }
}

TEST_F(StoryTutorialTasksTest, TheOpponentGetsItsCpuBehaviourOnTheFirstRunningUpdate) {
    ScriptedBattleTask task;
    task.Execute();
    const std::shared_ptr<BattlePlayerControllers> match = task.get_Controllers();
    // The proxy carries player index 1, the index expected as the first argument of the engine
    // call further down.
    match->Entries[1]->SetProxy(std::make_shared<BattlePlayerProxy>(1));
    EXPECT_EQ(match->Entries[1]->GetCpuActionSet(), 4);
    EXPECT_EQ(match->Entries[1]->GetCpuManagementGroup(), 4);
    // Drops what was recorded during set-up, so the counts below cover the updates alone.
    engine.clear();
    task.Update();
    task.Update();
    EXPECT_EQ(engine.count("PlayerChangeCpuAi"), 0);
    EXPECT_TRUE(task.isRunning());
    // The flag is what the task waits for: two updates before it send nothing, and the first one
    // after it sends a single change and ends the task.
    match->set_IsRunning(true);
    task.Update();
    const std::vector<FakeBattleCore::Call> changes = engine.callsOf("PlayerChangeCpuAi");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].arg<int32_t>(0), 1);
    EXPECT_EQ(changes[0].arg<int32_t>(1), 4);  // management group
    EXPECT_EQ(changes[0].arg<int32_t>(2), 4);  // action set
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
}

TEST_F(StoryTutorialTasksTest, TheTaskEndsWhenTheMatchIsGone) {
    ScriptedBattleTask task;
    task.Execute();
    // The match disappears before it ever ran. Without this way out the task would wait for a
    // running flag that can't come.
    host->controllers.reset();
    task.Update();
    EXPECT_FALSE(task.isRunning());
}

TEST_F(StoryTutorialTasksTest, AFighterMissingFromTheTableLogsBothIdsAndStartsNothing) {
    struct Row {
        int player;
        int opponent;
    };
    // One row lacks the player and the other the opponent. Both ids are logged either way, for
    // example "7 or 1015", so the message alone doesn't tell which is missing.
    for (const Row row : {Row{7, 1015}, Row{1002, 8}}) {
        host->calls.clear();
        platform::testing::LogCapture log;
        ScriptedBattleTask task;
        task.playerFighterId = row.player;
        task.opponentFighterId = row.opponent;
        task.Execute();
        EXPECT_TRUE(host->calls.empty());
        EXPECT_FALSE(task.isRunning());
        EXPECT_EQ(log.count(platform::LogType::Error), 1u);
        EXPECT_TRUE(log.contains(std::to_string(row.player) + " or " + std::to_string(row.opponent)));
    }
}

TEST_F(StoryTutorialTasksTest, TheTutorialDeckTakesTheFightersCardsInTableOrderUpToTheCount) {
    // Set to 10, above the largest count of 9 used below, so the deck size doesn't cut a row
    // short.
    SetParameter(CardDeck::kDeckSizeParameter, 10.0f);
    AddCard(31, 1002);
    AddCard(11, 1015);
    AddCard(21, 1002);
    AddCard(41, 1002);
    struct Row {
        float count;
        int fighter;
        std::vector<int> cards;
    };
    // Fighter 1002 owns 31, 21 and 41 in table order, which is not id order. A count of 2 takes
    // the first two, and 9 takes all three without padding. A count of 0, or a fighter without
    // cards, gives an empty deck rather than a null one.
    for (const Row& row : {Row{2.0f, 1002, {31, 21}}, Row{9.0f, 1002, {31, 21, 41}}, Row{9.0f, 1015, {11}},
                           Row{0.0f, 1002, {}}, Row{2.0f, -1, {}}, Row{2.0f, 5, {}}}) {
        SetParameter(StoryNames::kTutorialDeckCountParameter, row.count);
        const std::shared_ptr<CardDeck> deck = ScriptedBattleTask::BuildDeck(row.fighter);
        std::vector<int> ids;
        for (const auto& card : deck->get_Cards()) ids.push_back(card.as<OwnedCardModel>()->get_Definition()->Id);
        EXPECT_EQ(ids, row.cards) << row.count << " " << row.fighter;
    }
}

TEST_F(StoryTutorialTasksTest, TheActionMaskLimitsOrLiftsTheFirstPlayersActions) {
    struct Row {
        std::vector<int32_t> kinds;
        bool clear;
        int32_t mode;
        int32_t mask;
    };
    const int32_t twoKinds = ActionKindTable::GetMask(0) | ActionKindTable::GetMask(5);
    // An empty list without clear still switches the mask on, with no action in it. Clear wins
    // over the listed kinds, and the unknown kind 42 adds no bits, leaving just the mask of kind
    // 0.
    for (const Row& row : {Row{{}, false, 1, 0}, Row{{}, true, 0, 0}, Row{{0, 5}, false, 1, twoKinds},
                           Row{{0, 5}, true, 0, 0}, Row{{0, 42}, false, 1, ActionKindTable::GetMask(0)}}) {
        host->controllers = std::make_shared<BattlePlayerControllers>();
        host->controllers->Entries.push_back(std::make_shared<BattlePlayerEntry>());
        BattlePlayerEntry& entry = *host->controllers->Entries.front();
        // Starts from the opposite of the expected mode and from a mask with all bits set, so
        // neither expected value can be there unless the task wrote it.
        entry.set_ActionMaskMode(row.clear ? 1 : 0);
        entry.set_ActionMask(-1);
        ActionMaskTask task;
        task.actionKinds = row.kinds;
        task.clear = row.clear;
        task.Execute();
        EXPECT_EQ(entry.get_ActionMaskMode(), row.mode);
        EXPECT_EQ(entry.get_ActionMask(), row.mask);
        EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    }
}

TEST_F(StoryTutorialTasksTest, TheActionMaskWithoutAMatchLogsAndEnds) {
    platform::testing::LogCapture log;
    ActionMaskTask task;
    task.Execute();
    // A missing match counts as done rather than failed, so the sequence around the task can go
    // on; the log line is the only trace.
    EXPECT_EQ(task.status(), platform::bt::TaskStatus::Success);
    EXPECT_TRUE(log.contains(StoryNames::kActionMaskNoMatch));
}

}  // namespace
