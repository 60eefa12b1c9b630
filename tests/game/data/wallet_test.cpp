/*
 * Checks the wallet's balances by currency code: the limits on adding, refreshing from a balance
 * source, change notices and the handling of server errors. A scripted source stands in for the
 * server and answers inside the call, so results can be checked on the next line. The source must
 * be in the service locator before a wallet is constructed. A listener on the balances counts the
 * notices, and several tests set that count back to zero after filling the wallet.
 */
#include "game/data/wallet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/model_dialogs.h"
#include "game/data/player_update_record.h"
#include "game/framework/service_locator.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

// Answers each wallet request with the next scripted balances, or the scripted error.
class ScriptedBalanceSource : public IWalletBalanceSource {
public:
    // On an error the filter is asked first and is given a way to retry. If it answers true it has
    // taken the error over and `onError` is not called; a null filter or a false answer passes the
    // error on. The retry only counts here and sends no second request.
    void Refresh(const std::string& playerId, BalancesCallback onSuccess, ApiErrorCallback onError,
                 RetryPolicy errorFilter) override {
        playerIds.push_back(playerId);
        if (error) {
            if (!errorFilter || !errorFilter(*error, [this] { ++retries; })) onError(*error);
            return;
        }
        onSuccess(balances);
    }
    BalanceMap balances;
    std::optional<ApiError> error;
    std::vector<std::string> playerIds;
    int retries = 0;
};

class WalletTest : public platform::testing::RuntimeTest {
protected:
    // The source is registered before the wallet is built because the wallet's constructor throws
    // without one.
    WalletTest() {
        ServiceLocator::Clear();
        source = ServiceLocator::Register(std::make_shared<ScriptedBalanceSource>());
        wallet = std::make_unique<Wallet>();
        wallet->get_Balances().AddListener([this](const auto&) { ++notices; });
    }
    // The dialog openers are static and may capture a test's local variables by reference, so they
    // must not outlive the test.
    ~WalletTest() override {
        ModelDialogs::SetOpeners(nullptr, nullptr);
        ServiceLocator::Clear();
    }

    std::shared_ptr<ScriptedBalanceSource> source;
    std::unique_ptr<Wallet> wallet;
    int notices = 0;
};

TEST_F(WalletTest, AddNeverGoesBelowZeroAndIgnoresUnknownCodes) {
    wallet->set_Balances({{Wallet::kCode1, 30}});
    notices = 0;
    // 30 - 50 would be -20; the balance stops at 0.
    wallet->Add(Wallet::kCode1, -50);
    EXPECT_EQ(wallet->get_Balance1(), 0);
    wallet->Add("XX", 10);
    EXPECT_FALSE(wallet->get_Balances().ContainsKey("XX"));
    // Just the first Add counts: the unknown code "XX" neither creates an entry nor notifies.
    EXPECT_EQ(notices, 1);
    wallet->Add(Wallet::kCode1, 2147483647);
    // The balance already stands at the largest 32-bit value, so adding 10 must leave it there and
    // not wrap round to a negative number.
    wallet->Add(Wallet::kCode1, 10);
    EXPECT_EQ(wallet->get_Balance1(), 2147483647);
}

TEST_F(WalletTest, ARefreshNotifiesOnlyWhenSomethingChanged) {
    source->balances = {{Wallet::kCode1, 10}, {Wallet::kCode2, 20}};
    int done = 0;
    wallet->Refresh([&] { ++done; }, nullptr);
    EXPECT_EQ(notices, 1);
    // The same balances arrive again: no notice is sent, but the success callback still runs,
    // which brings `done` to 2.
    wallet->Refresh([&] { ++done; }, nullptr);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(source->playerIds, (std::vector<std::string>{"", ""}));

    // A refresh merges into what is held. Only code 7 is sent, so code 2 keeps its 20. Code 7 now
    // has an entry, so adding 3 to its 5 gives 8.
    source->balances = {{Wallet::kCode7, 5}};
    // Both callbacks may be null.
    wallet->Refresh(nullptr, nullptr);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(wallet->get_Balance2(), 20);
    wallet->Add(Wallet::kCode7, 3);
    EXPECT_EQ(wallet->get_Balance7(), 8);
}

TEST_F(WalletTest, AServerErrorOpensTheServerBoxWhoseClosingRetries) {
    std::vector<std::string> shown;
    std::function<void()> close;
    // The opener keeps the closing callback instead of running it, so the test can look at the
    // state while the box is still open.
    ModelDialogs::SetOpeners(
        [&](const std::string& error, std::function<void()> onClose) {
            shown.push_back(error);
            close = std::move(onClose);
        },
        nullptr);
    source->error = ApiError("server down", 500);
    int errors = 0;
    wallet->Refresh(nullptr, [&](const std::string&) { ++errors; });
    EXPECT_EQ(shown, (std::vector<std::string>{"server down"}));
    // The wallet's filter has taken the server error over, so the caller's error callback stays
    // silent while the box is shown.
    EXPECT_EQ(errors, 0);
    // Calling an empty std::function would throw, so the test stops here if no box was opened.
    ASSERT_TRUE(close);
    close();
    EXPECT_EQ(source->retries, 1);
}

TEST_F(WalletTest, AnUnhandledErrorReachesTheCallerWithItsText) {
    std::string text;
    source->error = ApiError("no wallet", 404);
    // Calls the source directly with a null filter, so the error goes straight to the error
    // callback.
    source->Refresh(
        "", nullptr, [&](const ApiError& e) { text = e.get_Message(); }, nullptr);
    EXPECT_EQ(text, "no wallet");
}

TEST(WalletConstruction, NeedsABalanceSource) {
    // This test has no fixture, so it clears by itself whatever a previous test may have
    // registered.
    ServiceLocator::Clear();
    EXPECT_THROW(Wallet(), std::runtime_error);
}

}  // namespace

namespace {

TEST_F(WalletTest, APlayerUpdateLowersABalanceNeverBelowZero) {
    wallet->set_Balances({{Wallet::kCode1, 30}, {Wallet::kCode2, 5}});
    const auto update = platform::backend::RecordJson::Read<PlayerUpdateRecord>(
        platform::backend::RecordJson::Json::parse(R"({"walletUpdate": {"GM": -50, "GD": 20, "ZZ": 3}})"));
    // The update holds differences, not new totals: "GM" goes from 30 - 50 to 0, "GD" from 5 + 20
    // to 25, and the unknown "ZZ" is ignored.
    for (const auto& [code, amount] : *update.walletUpdate) wallet->Add(code, amount);
    EXPECT_EQ(wallet->get_Balance1(), 0);
    EXPECT_EQ(wallet->get_Balance2(), 25);
    EXPECT_FALSE(wallet->get_Balances().ContainsKey("ZZ"));
}

}  // namespace

namespace {

// The experience is the "XP" entry, 0 before the server sent one; a change of it notifies the
// dictionary's listeners like any currency, and the dictionary handed out is the wallet's own.
TEST_F(WalletTest, TheExperienceIsTheXpEntryOfTheBalances) {
    EXPECT_EQ(wallet->get_Experience(), 0);
    wallet->set_Balances({{Wallet::kCode2, 5}, {"XP", 1200}});
    EXPECT_EQ(wallet->get_Experience(), 1200);
    // Filling the wallet above may already have notified; the count below is to cover the Add
    // alone.
    notices = 0;
    wallet->Add(Wallet::kExperienceCode, 30);
    EXPECT_EQ(wallet->get_Experience(), 1230);
    EXPECT_EQ(notices, 1);
    // Equal addresses show that the getter hands out a reference to one dictionary and not a new
    // copy at each call, so listeners added through it stay attached.
    EXPECT_EQ(&wallet->get_Balances(), &wallet->get_Balances());
}

}  // namespace
