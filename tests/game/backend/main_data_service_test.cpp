// The main data service: the level walk over the player-level rows, the unlock table, the wallet
// changes of the player updates and the order in which Init ends.
#include "game/backend/services/main_data_service.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/backend/playfab/wallet_balance_source.h"
#include "game/data/player_update_record.h"
#include "game/data/master_data_store.h"
#include "game/framework/message_hub.h"
#include "game/data/player_update_event.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "tests/game/backend/load_chain_fixture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Runs the service alone, without a backend or load chain: a test fills the level rows and the
// wallet itself and calls the step it wants. The master data, the service locator and the message
// hub are shared by the whole process, so they are cleared both before and after each test.
class MainDataServiceTest : public platform::testing::RuntimeTest {
protected:
    MainDataServiceTest() {
        MasterDataStore::ResetInstance();
        ServiceLocator::Clear();
        MessageHub::Cleanup();
        ServiceLocator::Register(std::make_shared<WalletBalanceSource>());
        service = platform::GameObject::Create("Main")->AddComponent<MainDataService>();
        service->Wallet = std::make_unique<Wallet>();
        // The listener captures this fixture, so the Cleanup in the destructor must remove it
        // before the next test broadcasts.
        MessageHub::AddListener<std::int32_t>(MainDataService::kLevelChangedEvent,
                                              [this](std::int32_t level) { broadcasts.push_back(level); });
    }
    ~MainDataServiceTest() override {
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }
    static void Rows(const std::vector<std::pair<int, int>>& rows) {
        for (const auto& [level, threshold] : rows)
            MasterDataStore::Instance().PlayerLevels.Set(
                level, std::make_shared<PlayerLevelDefinition>(level, threshold));
    }
    void Balance(int experience) {
        service->Wallet->set_Balances({{Wallet::kExperienceCode, experience}, {"SC", 100}});
    }
    std::vector<std::int32_t> Range() const {
        // Starting at -1 exposes a value that GetLevelRange leaves unwritten, since the expected
        // ranges hold no negative number.
        std::int32_t start = -1, end = -1, previous = -1;
        service->GetLevelRange(start, end, previous);
        return {start, end, previous};
    }

    platform::Ref<MainDataService> service;
    std::vector<std::int32_t> broadcasts;
};

// A row's threshold is the experience at which its level ends, not where it begins. With rows 100,
// 300 and 700, level 1 covers 0 to 99, level 2 covers 100 to 299 and level 3 starts at 300.
struct LevelCase {
    const char* name;
    int balance;
    int level;
    std::vector<std::int32_t> range;  // start, end, previous start
};

class LevelWalkTest : public MainDataServiceTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelWalkTest, TheBalanceFindsItsRow) {
    Rows({{1, 100}, {2, 300}, {3, 700}});
    Balance(GetParam().balance);
    service->UpdateLevel();
    EXPECT_EQ(service->Level.get_Value(), GetParam().level);
    EXPECT_EQ(Range(), GetParam().range);
    // The level starts at 0, so each case is one change and must be broadcast exactly once.
    EXPECT_EQ(broadcasts, std::vector<std::int32_t>{GetParam().level});
}

// A balance of 150 is past 100 but below 300: level 2, from 100 to 300, with the level before it
// starting at 0. A balance of 300 is no longer below row 2's threshold, so it belongs to level 3.
// At 700 no row is left: the level stays 3 and the range closes to 700 to 700, so a progress
// calculation must allow for a width of zero.
INSTANTIATE_TEST_SUITE_P(Balances, LevelWalkTest,
                         ::testing::Values(LevelCase{"BelowTheFirstRow", 50, 1, {0, 100, 0}},
                                           LevelCase{"InsideTheSecondRow", 150, 2, {100, 300, 0}},
                                           LevelCase{"OnAThreshold", 300, 3, {300, 700, 100}},
                                           LevelCase{"PastTheLastRow", 700, 3, {700, 700, 300}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainDataServiceTest, AnEmptyTableGivesLevelZeroAndAnUnchangedLevelIsNotBroadcast) {
    Balance(150);
    service->UpdateLevel();
    EXPECT_EQ(service->Level.get_Value(), 0);
    EXPECT_EQ(Range(), (std::vector<std::int32_t>{0, 0, 0}));
    // Level 0 is also the starting value, so the update changes nothing and stays silent.
    EXPECT_TRUE(broadcasts.empty());

    Rows({{1, 100}, {2, 300}});
    int sets = 0;
    service->Level.AddValueListener([&](const std::int32_t&) { ++sets; });
    service->UpdateLevel();
    service->UpdateLevel();
    // Two updates with the same balance give one change, from 0 to 2; the second finds the level
    // already set and neither notifies nor broadcasts.
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(broadcasts, std::vector<std::int32_t>{2});
}

// Feature 5 is listed at levels 1 and 2 and keeps level 1. Feature 9 is in no row: its required
// level is -1, and it counts as unlocked but logs an error.
TEST_F(MainDataServiceTest, TheUnlockTableKeepsTheFirstRowOfAFeatureAndAnUnknownOneNeverBlocks) {
    MasterDataStore::Instance().PlayerLevels.Set(
        1, std::make_shared<PlayerLevelDefinition>(1, 100, std::vector<std::int32_t>{5}));
    MasterDataStore::Instance().PlayerLevels.Set(
        2, std::make_shared<PlayerLevelDefinition>(2, 300, std::vector<std::int32_t>{6, 5}));
    service->BuildUnlockTable();
    EXPECT_EQ(service->GetRequiredLevel(5), 1);
    EXPECT_EQ(service->GetRequiredLevel(6), 2);
    EXPECT_EQ(service->GetRequiredLevel(9), -1);
    // An experience of 50 means level 1, enough for feature 5 but not for feature 6.
    Balance(50);
    service->UpdateLevel();
    EXPECT_TRUE(service->IsUnlocked(5));
    EXPECT_FALSE(service->IsUnlocked(6));
    int errors = 0;
    // Connected only now, so the count covers the query for feature 9 alone. It is disconnected
    // again before the counter it captures goes out of scope.
    const auto subscription = platform::Debug::logMessageReceived().connect(
        [&](const std::string&, const std::string&, platform::LogType type) {
            errors += type == platform::LogType::Error;
        });
    EXPECT_TRUE(service->IsUnlocked(9));
    platform::Debug::logMessageReceived().disconnect(subscription);
    EXPECT_EQ(errors, 1);
}

// Taking 500 from a balance of 100 stops at 0. A code the wallet does not hold is skipped, not
// added as a new balance.
TEST_F(MainDataServiceTest, WalletUpdatesNeverDropBelowZeroAndSkipUnknownCodes) {
    Balance(150);
    PlayerUpdateRecord update;
    update.walletUpdate = std::map<std::string, std::int32_t>{{"SC", -500}, {"ZZ", 40}};
    service->OnPlayerUpdate(update);
    EXPECT_EQ(service->Wallet->get_Balances().get_Item("SC"), 0);
    EXPECT_FALSE(service->Wallet->get_Balances().ContainsKey("ZZ"));
    // An update without wallet changes is valid and leaves the balances alone.
    service->OnPlayerUpdate(PlayerUpdateRecord{});
    EXPECT_EQ(service->Wallet->get_Experience(), 150);
}

// Init on the fixture world: the name, the balances, the level, the unlock table, then onDone.
TEST_F(LoadChainTest, MainDataInitEndsWithNameBalancesLevelUnlocksThenDone) {
    Install();
    std::vector<std::string> order;
    MainDataService& main = MainDataService::Instance();
    // Empty names and level 0 are filtered out, so the order records only values that were loaded.
    main.Profile.AddValueListener([&](const std::string& name) {
        if (!name.empty()) order.push_back("name");
    });
    main.Level.AddValueListener([&](const std::int32_t& level) {
        if (level > 0) order.push_back("level");
    });
    UserDataStore data;
    // Looks up the unlock table inside onDone, so the text "unlocks, done" proves that the table
    // was built before the callback ran. An error also lands in the list and would fail the
    // comparison.
    main.Init(
        data, [&] { order.push_back(main.GetRequiredLevel(2) == 2 ? "unlocks, done" : "done"); },
        [&](const std::string& e) { order.push_back("error " + e); });
    // The wallet exists as soon as Init returns, before its balances arrive, so a listener can
    // still be attached in time to see them.
    ASSERT_TRUE(main.get_Wallet());
    main.Wallet->get_Balances().AddListener([&](const auto&) { order.push_back("balances"); });
    TickUntil([&] { return !order.empty() && order.back().find("done") != std::string::npos; });
    EXPECT_EQ(order, (std::vector<std::string>{"name", "balances", "level", "unlocks, done"}));
    EXPECT_EQ(main.Level.get_Value(), 2);

    // A player update reaches the wallet through the hub.
    PlayerUpdateRecord update;
    update.walletUpdate = std::map<std::string, std::int32_t>{{"SC", 25}};
    MessageHub::Broadcast<PlayerUpdateRecord>(PlayerUpdateEvent::EventName, update);
    // The world gives the player 500 of this currency, and the broadcast adds 25. The test never
    // calls the service directly, so Init must have subscribed it to the hub.
    EXPECT_EQ(main.Wallet->get_Balances().get_Item("SC"), 525);
}

}  // namespace
