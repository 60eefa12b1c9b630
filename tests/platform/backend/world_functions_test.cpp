// The title's world file: the player a new account starts as, and the functions of the load chain, the
// account check and the list sync that answer from it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/backend/local_backend.h"
#include "platform/backend/player_seed.h"
#include "platform/backend/title_contract.h"
#include "tests/platform/backend/title_functions_fixture.h"

namespace {

using namespace platform::backend;
using Json = nlohmann::ordered_json;
namespace contract = title_contract;

// Uses a title directory with a world file, which the seed of the new account and the answers
// below come from.
class WorldFunctionsTest : public TitleFunctionsFixture {
protected:
    WorldFunctionsTest() : TitleFunctionsFixture("backend_world", "world") {}
};

TEST_F(WorldFunctionsTest, ANewAccountStartsAsTheWorldsPlayer) {
    EXPECT_EQ(backend->Database().displayName(player), "Aki");
    EXPECT_EQ(backend->Database().balances(player).at("XP"), 150);
    int fighters = 0;
    // Stays unset if the account has no such chest, so the comparison below then fails and does
    // not take 0 for a date.
    std::optional<std::int64_t> woodStart;
    for (const ItemInstance& item : backend->Database().items(player)) {
        fighters += item.ItemClass == "Fighter";
        if (item.ItemId == "chest_wood") woodStart = item.PurchaseDate;
    }
    EXPECT_EQ(fighters, 3);
    // 2026-12-27 09:00 UTC.
    EXPECT_EQ(woodStart, std::optional<std::int64_t>(1798362000000));
}

TEST_F(WorldFunctionsTest, FighterStatesAreKeyedByInstanceAndAFighterWithoutOneIsLeftOut) {
    const Json states = answer(contract::load_chain::kFighterStates);
    ASSERT_TRUE(states.is_object());
    // The account has three fighters, as the test above counts, but only two have a state.
    EXPECT_EQ(states.size(), 2u);
    for (const ItemInstance& item : backend->Database().items(player)) {
        if (item.ItemClass != "Fighter") continue;
        // Tests both directions in one line: a state must exist for the other fighters and must
        // not exist for fighter_ren.
        EXPECT_EQ(states.contains(item.ItemInstanceId), item.ItemId != "fighter_ren") << item.ItemId;
    }
}

TEST_F(WorldFunctionsTest, TheSetUpsMoveTheAccountStatusOnToReady) {
    namespace status = contract::account_status;
    // The numbers are codes and not a rising count: the status goes 0, 3, 4 and ends at 1.
    EXPECT_EQ(answer(status::kStatusFunction)[status::kStatus], 0);
    answer(status::kSetup1Function);
    EXPECT_EQ(answer(status::kStatusFunction)[status::kStatus], 3);
    answer(status::kSetup2Function);
    EXPECT_EQ(answer(status::kStatusFunction)[status::kStatus], 4);
    answer(status::kSetup3Function);
    EXPECT_EQ(answer(status::kStatusFunction)[status::kStatus], 1);
}

TEST_F(WorldFunctionsTest, UploadsCountWhatTheyReceiveAndRefuseABatchThatIsNoList) {
    namespace sync = contract::list_sync;
    EXPECT_EQ(answer(sync::kFirstFetch).size(), 25u);
    Json batch = Json::object();
    batch[sync::kBatchMember] = Json::array({1, 2, 3});
    // The answer is a running total over the calls, not the size of the batch: 3 after the first
    // upload, then 3 + 3 = 6 after the same batch again.
    EXPECT_EQ(answer(sync::kFirstUpload, batch)["received"], 3);
    EXPECT_EQ(answer(sync::kFirstUpload, batch)["received"], 6);
    // No parameter at all, a batch that is an object, and an object without the batch member.
    for (const Json& bad :
         {Json(nullptr), Json::parse(R"({"entries": {}})"), Json::parse(R"({"other": []})")}) {
        const ExecuteCloudScriptResult result = run(sync::kFirstUpload, bad);
        // ASSERT leaves the test here, because the next line reads through the optional error.
        ASSERT_TRUE(result.Error) << bad.dump();
        EXPECT_EQ(result.Error->Error, "InvalidParameter");
    }
}

struct BadSeed {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // allows there, which rules out spaces.
    const char* name;
    const char* world;
    const char* place;  // named by the error
};

class BadSeedTest : public ::testing::TestWithParam<BadSeed> {};

TEST_P(BadSeedTest, NamesThePlaceOfTheFault) {
    // Parsing stands outside the try block, because these worlds have to load. Their faults lie
    // inside newPlayer and are found only when the seed is applied. The catalog offers item a, so
    // in the case of the bad date the item itself is valid.
    const TitleData title = TitleData::Parse(
        R"({"defaultVersion": "main", "versions": {"main": [{"itemId": "a", "itemClass": "Gear"}]}})", "", "",
        "", GetParam().world);
    PlayerDatabase database(PlayerDatabase::kInMemory);
    const std::string player = database.createPlayer("seed");
    try {
        PlayerSeed::Apply(database, title, player);
        FAIL() << "the seed was accepted";
    } catch (const TitleDataError& e) {
        // The place may stand anywhere in the message, so a case can give just the end of the
        // path, such as /balances/SC.
        EXPECT_NE(std::string(e.what()).find(GetParam().place), std::string::npos) << e.what();
    }
}

// The function at the end names each test after its case, where GoogleTest would otherwise use a
// number.
INSTANTIATE_TEST_SUITE_P(
    Seeds, BadSeedTest,
    ::testing::Values(
        BadSeed{"NotAnObject", R"({"newPlayer": []})", "/newPlayer"},
        BadSeed{"BalanceNotWhole", R"({"newPlayer": {"balances": {"SC": 1.5}}})", "/balances/SC"},
        BadSeed{"ItemWithoutId", R"({"newPlayer": {"items": [{}]}})", "/items/0/itemId"},
        BadSeed{"DateNotWhole", R"({"newPlayer": {"items": [{"itemId": "a", "purchaseDate": "x"}]}})",
                "/items/0/purchaseDate"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldFileTest, AWorldFileThatIsNoObjectIsRefusedByName) {
    // Unlike the seeds above, a world that is not an object at all is refused by Parse itself,
    // before there is a player to seed.
    try {
        (void)TitleData::Parse("", "", "", "", "[1, 2]");
        FAIL() << "the world was accepted";
    } catch (const TitleDataError& e) {
        EXPECT_NE(std::string(e.what()).find(TitleData::kWorldFile), std::string::npos) << e.what();
    }
}

}  // namespace
