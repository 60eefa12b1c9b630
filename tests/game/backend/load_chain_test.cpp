// The API service's start-up on the fixture world: the load chain's requests and what they leave in
// the player's data, offline mode, the failures that end in the fatal box, the server-error retry, the
// selection restore and the shape of one call.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/inventory_index.h"
#include "game/backend/playfab/inventory_service.h"
#include "game/backend/playfab/store_service.h"
#include "game/backend/playfab/user_data_key_value_service.h"
#include "game/data/timed_activity.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/unit_item.h"
#include "platform/backend/title_contract.h"
#include "tests/game/backend/load_chain_fixture.h"

namespace {

using platform::backend::LocalBackend;
namespace chain = platform::backend::title_contract::load_chain;

// Gives one name per logged call, in the order of the log: the script function where there is one,
// otherwise the backend operation. Script calls and plain calls can then be compared in a single
// list.
std::vector<std::string> Names(const LocalBackend& backend) {
    std::vector<std::string> names;
    for (const auto& e : backend.CallLog()) names.push_back(e.Function.empty() ? e.Operation : e.Function);
    return names;
}

// Streams the call names on failure, so a chain that stopped early shows the last request it got
// to.
TEST_F(LoadChainTest, OnlineTheChainRunsItsRequestsInOrderAndFillsThePlayersData) {
    Install();
    api->Init(false);
    ASSERT_TRUE(RunChain()) << ::testing::PrintToString(Names(*backend));
    EXPECT_EQ(fatalDialogs, 0);
    // Compares the whole list, so an added, missing or moved request fails the test. Install
    // clears the call log at its end, which keeps the login's own requests out of it.
    EXPECT_EQ(Names(*backend), (std::vector<std::string>{
                                   LocalBackend::kGetPlayerCombinedInfo, LocalBackend::kGetPlayerCombinedInfo,
                                   LocalBackend::kGetCatalogItems, LocalBackend::kGetStoreItems,
                                   LocalBackend::kGetUserInventory, LocalBackend::kGetAllUsersCharacters,
                                   chain::kMemberLists, chain::kFighterStates, chain::kTeams,
                                   chain::kOpponents, chain::kDojo, chain::kStoryProgress}));

    // Three fighters; the one without a state record starts at level 1 with 1 skill point, warned once.
    ASSERT_EQ(Data().Units.get_Count(), 3u);
    std::vector<int> levels;
    for (const auto& unit : Data().Units) levels.push_back(unit->get_Level());
    EXPECT_EQ(levels, (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(Data().Units[2]->get_SkillPoints(), 1);
    int stateWarnings = 0;
    // The comparison adds 0 or 1. Matching by prefix leaves the rest of the warning's text free to
    // change.
    for (const std::string& w : warnings) stateWarnings += w.starts_with(UserDataStore::kNoStateWarning);
    EXPECT_EQ(stateWarnings, 1);
    // No stored selection: the first fighter.
    EXPECT_EQ(Data().Selection.get_Value(), Data().Units[0]);

    // Chests reach the store earliest first: 09:00, 09:30, 10:05.
    std::vector<std::string> chests;
    for (const auto& chest : Data().Chests) chests.push_back(chest->get_Data()->get_ItemId());
    EXPECT_EQ(chests, (std::vector<std::string>{"chest_wood", "chest_silver", "chest_gold"}));
    EXPECT_EQ(Data().Equipment.size(), 2u);
    EXPECT_EQ(Data().FighterItems.get_Count(), 1u);

    // Only the offers priced in the real-money code are products.
    ASSERT_EQ(products->registered.size(), 1u);
    // One registration carries both ids. The store below holds six offers, so the other four must
    // stay out of this list.
    EXPECT_EQ(products->registered[0], (std::vector<std::string>{"gems.small", "gems.large"}));
    ASSERT_TRUE(Data().StoreItems);
    EXPECT_EQ(Data().StoreItems->size(), 6u);  // with the gloves pack for the premium currency
    ASSERT_TRUE(Data().Catalog);

    // The main data: the name, the balances and the level of 150 experience.
    MainDataService& main = MainDataService::Instance();
    EXPECT_EQ(main.Profile.get_Value(), "Aki");
    EXPECT_EQ(main.Level.get_Value(), 2);
    // The argument is a feature id and the result a player level; that both are 2 here is chance.
    EXPECT_EQ(main.GetRequiredLevel(2), 2);
    EXPECT_TRUE(StoryService::Instance()->get_IsInitialised());
    EXPECT_TRUE(ChallengeService::Instance().get_State().DefenceTeam);
}

// Offline the data still counts as loaded, so IsLoaded alone does not promise a catalog, store
// items, an inventory or a wallet. Code that runs in both modes has to allow for their absence.
TEST_F(LoadChainTest, OfflineInitSendsNothingAndLeavesEveryListEmpty) {
    Install();
    api->Init(true);
    // A few frames give a request that was put off to a later frame the chance to show up in the
    // log.
    tick(4);
    EXPECT_TRUE(Loaded());
    EXPECT_TRUE(backend->CallLog().empty());
    EXPECT_EQ(Data().Units.get_Count(), 0u);
    EXPECT_FALSE(Data().Catalog);
    EXPECT_FALSE(Data().StoreItems);
    EXPECT_FALSE(Data().Inventory.get_Value());
    EXPECT_TRUE(api->get_Transport());
    EXPECT_FALSE(MainDataService::Instance().get_Wallet());
}

// Registers the services by hand instead of calling Install, so that the product registry is the
// one Init finds missing. The failure has to come before the story service is initialised and
// before a request goes out.
TEST_F(LoadChainTest, WithoutAProductRegistryInitFailsBeforeTheStoryService) {
    ServiceLocator::Register(std::make_shared<UserDataKeyValueService>());
    ServiceLocator::Register(std::make_shared<CloudScriptCaller>());
    ServiceLocator::Register(std::make_shared<InventoryService>());
    ServiceLocator::Register(std::make_shared<StoreService>());
    RegisterGameServices();
    // Caught by hand because the message matters too: it must start with the locator's prefix for
    // a missing service, so that a different runtime error does not pass for this one.
    try {
        api->Init(false);
        FAIL() << "Init went on without a product registry";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(ServiceLocator::kMissingPrefix)) << e.what();
    }
    EXPECT_FALSE(StoryService::Instance()->get_IsInitialised());
    EXPECT_TRUE(backend->CallLog().empty());
}

// The reply is used only when scriptError is false; the name becomes the suffix of the test's
// name.
struct BrokenStates {
    const char* name;
    bool scriptError;
    const char* reply;
};

class BrokenFighterStatesTest : public LoadChainTest, public ::testing::WithParamInterface<BrokenStates> {};

// The fighter-state call fails or answers what does not read: the fatal box, never loaded, no crash.
TEST_P(BrokenFighterStatesTest, OpenTheFatalBoxAndNeverLoad) {
    Install();
    if (GetParam().scriptError) {
        // Armed after Install and before Init, so it is in place when the chain reaches the
        // fighter states. By then the inventory has been read, which is why three fighters exist
        // at the end.
        backend->ScriptErrorNext(chain::kFighterStates, {"JavascriptException", "boom", "at states"});
    } else {
        backend->AnswerRawNext(chain::kFighterStates, GetParam().reply);
    }
    api->Init(false);
    // RunChain also stops at a fatal box, and the count below tells that end apart from running
    // out of frames.
    EXPECT_FALSE(RunChain());
    EXPECT_EQ(fatalDialogs, 1);
    EXPECT_FALSE(logErrors.empty());
    // Eight more frames would show a chain that carries on behind the box and marks the data as
    // loaded after all.
    tick(8);
    EXPECT_FALSE(Loaded());
    // The fighters the inventory added stay as they were: new, at level 1.
    ASSERT_EQ(Data().Units.get_Count(), 3u);
    for (const auto& unit : Data().Units) EXPECT_EQ(unit->get_Level(), 1);
}

// The cases fail at different depths: the script itself, text that does not parse, valid JSON that
// is an array, and an object whose entry does not read.
INSTANTIATE_TEST_SUITE_P(Replies, BrokenFighterStatesTest,
                         ::testing::Values(BrokenStates{"ScriptError", true, ""},
                                           BrokenStates{"NotJson", false, "{not json"},
                                           BrokenStates{"WrongShape", false, "[1, 2, 3]"},
                                           BrokenStates{"WrongMember", false, R"({"x": {"health": 5}})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed read holds the chain without ending it: the data stays unloaded until the box is
// closed, and closing it repeats the read. The fatal box must stay shut throughout.
TEST_F(LoadChainTest, AStoreReadFailureOpensOneServerBoxAndClosingItSendsTheReadAgain) {
    Install();
    backend->FailNext(LocalBackend::kGetStoreItems, 503, "unavailable");
    api->Init(false);
    TickUntil([&] { return !closeServerError.empty(); });
    ASSERT_EQ(serverErrors.size(), 1u);
    EXPECT_FALSE(Loaded());
    // Stands for the player closing the box. The callback is the one the chain handed to the
    // dialog opener, and calling it sends the store read again.
    closeServerError.front()();
    ASSERT_TRUE(RunChain());
    int storeReads = 0;
    // Counts 2: the read that failed with 503 and its repeat. More would mean that the chain also
    // retried by itself.
    for (const std::string& name : Names(*backend)) storeReads += name == LocalBackend::kGetStoreItems;
    EXPECT_EQ(storeReads, 2);
    EXPECT_EQ(serverErrors.size(), 1u);
    EXPECT_EQ(fatalDialogs, 0);
}

// The inventory request succeeds here and merely holds nothing. Online that is fatal, while the
// offline start above loads with the same empty list of units.
TEST_F(LoadChainTest, APlayerWithoutFightersOpensTheFatalBoxOnline) {
    Install();
    // An inventory without fighter items leaves no fighter.
    backend->AnswerNext(LocalBackend::kGetUserInventory, platform::backend::GetUserInventoryResult{});
    api->Init(false);
    TickUntil([&] { return fatalDialogs > 0; });
    EXPECT_EQ(fatalDialogs, 1);
}

// -- The inventory step on its own --

TEST_F(LoadChainTest, AnInventoryWithModelsForTwoOfItsThreeUnitsAddsOneFighter) {
    Install();
    // The offline Init sets up the player's data without sending requests, so the inventory step
    // can be called by hand on a known state.
    api->Init(true);
    auto index = std::make_shared<InventoryIndex>();
    // Each pair is an instance id and a metadata id.
    for (const auto& [instance, metadata] :
         {std::pair<const char*, const char*>{"u1", "1"}, {"u2", "2"}, {"u3", "3"}}) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = std::string("fighter_") + metadata;
        auto item = std::make_shared<UnitItem>();
        item->Init(instance, {}, definition);
        item->MetadataId = metadata;
        index->Add(item);
        // All three items go into the index, but only u1 and u2 get a model, which leaves u3 for
        // ApplyInventory to add.
        if (std::string(instance) != "u3") Data().AddUnit(item, nullptr);
    }
    const auto first = Data().Units[0];
    api->ApplyInventory(index);
    ASSERT_EQ(Data().Units.get_Count(), 3u);
    // The same object as before the call: a unit that already has a model keeps it, and the
    // missing one is appended behind. Rebuilding the models would break references held elsewhere,
    // such as the selection.
    EXPECT_EQ(Data().Units[0], first);
    EXPECT_EQ(Data().Units[2]->get_InventoryInstance()->InstanceId, "u3");
}

// stored and fighters hold metadata ids, whereas selected is an index into fighters.
struct SelectionCase {
    const char* name;
    int stored;
    std::vector<int> fighters;
    std::size_t selected;
};

class RestoreSelectionTest : public LoadChainTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(RestoreSelectionTest, SelectsTheStoredFighterOrTheFirst) {
    Install();
    // The fixture's constructor deletes this key, so a case sees its own stored value and not one
    // left by an earlier test.
    PrefsValue<int>(UserDataStore::kSelectedFighterKey, -1).set_Value(GetParam().stored);
    api->Init(true);
    int n = 0;
    for (const int id : GetParam().fighters) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = "f";
        auto item = std::make_shared<UnitItem>();
        // The counter keeps instance ids apart even when two fighters share a metadata id, as in
        // the case with 3 twice.
        item->Init("i" + std::to_string(n++), {}, definition);
        item->MetadataId = std::to_string(id);
        Data().AddUnit(item, nullptr);
    }
    api->RestoreSelection();
    EXPECT_EQ(Data().Selection.get_Value(), Data().Units[GetParam().selected]);
}

// With 3 stored and fighters 1, 3, 3, the first match wins, at index 1. With 2 stored nothing
// matches, and -1 matches no fighter either, so both fall back to index 0.
INSTANTIATE_TEST_SUITE_P(Stored, RestoreSelectionTest,
                         ::testing::Values(SelectionCase{"FirstWithTheId", 3, {1, 3, 3}, 1},
                                           SelectionCase{"UnknownId", 2, {1, 3}, 0},
                                           SelectionCase{"Negative", -1, {3, 1}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
