/*
 * Runs wallet refreshes against an in-process backend and checks what reaches the caller, the
 * event log and the retry filter. The fixture seeds three balances, logs the account in, then
 * sends each refresh through one helper that ticks until the answer has had time to arrive. A
 * success replaces the source's balances and hands them out. A failure goes to the filter first,
 * which either leaves it to the error callback or keeps it back with a retry action; a failed
 * refresh leaves the old balances standing.
 */
#include "game/backend/playfab/wallet_balance_source.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/backend/transport/backend_call_names.h"
#include "tests/game/backend/account_fixture.h"

namespace {

using platform::backend::LocalBackend;
using Balances = IWalletBalanceSource::BalanceMap;

class WalletBalanceSourceTest : public AccountTest {
protected:
    WalletBalanceSourceTest() {
        player = MakeAccount("device-1", std::nullopt);
        // The negative amount shows that balances are passed on as they are, without clamping to
        // zero.
        for (const auto& [code, amount] : std::map<std::string, int>{{"SC", 500}, {"HC", 20}, {"EV", -3}})
            backend->Database().setBalance(player, code, amount);
        LogInAs("device-1");
    }
    void Refresh(RetryPolicy filter) {
        source.Refresh(
            "ignored",
            [this](const Balances& balances) {
                // The address and a copy are both kept: the address shows whether the same map is
                // handed out again, the copy what it held at that moment.
                handedOut.push_back(&balances);
                seen.push_back(balances);
            },
            Error(), std::move(filter));
        tick(4);
    }

    std::string player;
    WalletBalanceSource source;
    std::vector<const Balances*> handedOut;
    std::vector<Balances> seen;
};

TEST_F(WalletBalanceSourceTest, ARefreshCopiesEveryBalanceBetweenItsTwoEvents) {
    Refresh(Policy());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Balances{{"SC", 500}, {"HC", 20}, {"EV", -3}}));
    EXPECT_EQ(events,
              (std::vector<std::string>{std::string("started ") + BackendCallNames::kWalletRefresh,
                                        std::string("finished ") + BackendCallNames::kWalletRefresh}));
}

TEST_F(WalletBalanceSourceTest, AResultWithoutBalancesEmptiesThemAndStillSucceeds) {
    // The first refresh fills the balances, so that the empty result which follows has something
    // to clear.
    Refresh(Policy());
    backend->AnswerNext(LocalBackend::kGetPlayerCombinedInfo,
                        platform::backend::GetPlayerCombinedInfoResult{});
    Refresh(Policy());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(source.Balances().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(WalletBalanceSourceTest, EveryRefreshHandsOutTheSameDictionary) {
    Refresh(Policy());
    backend->Database().setBalance(player, "SC", 440);
    Refresh(Policy());
    ASSERT_EQ(handedOut.size(), 2u);
    EXPECT_EQ(handedOut[0], handedOut[1]);
    // Read through the pointer from the first refresh, SC is already 440. A caller that needs the
    // earlier amounts has to copy them.
    EXPECT_EQ(handedOut[0]->at("SC"), 440);
}

TEST_F(WalletBalanceSourceTest, AFailureTheFilterLeavesKeepsTheBalancesAndReachesTheErrorCallback) {
    Refresh(Policy());
    events.clear();
    // The backend now holds 1, so reading 500 afterwards proves that the failed refresh changed
    // nothing.
    backend->Database().setBalance(player, "SC", 1);
    backend->FailNext(LocalBackend::kGetPlayerCombinedInfo, 502, "Bad Gateway");
    Refresh(Policy(false));
    ASSERT_EQ(policyErrors.size(), 1u);
    EXPECT_EQ(policyErrors[0].get_Code(), 502);
    EXPECT_EQ(policyErrors[0].get_Message(), "Bad Gateway");
    EXPECT_EQ(ErrorCodes(), std::vector<int>{502});
    EXPECT_EQ(source.Balances().at("SC"), 500);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(events,
              (std::vector<std::string>{std::string("started ") + BackendCallNames::kWalletRefresh,
                                        std::string("finished ") + BackendCallNames::kWalletRefreshFailed}));
}

TEST_F(WalletBalanceSourceTest, AFailureTheFilterTakesOverWaitsForItsRetry) {
    backend->FailNext(LocalBackend::kGetPlayerCombinedInfo, 502, "Bad Gateway");
    Refresh(Policy(true));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(retries.size(), 1u);
    // The injected failure applied to one call only, so running the kept action sends the request
    // again and this time it succeeds.
    retries[0]();
    tick(8);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].at("HC"), 20);
}

TEST_F(WalletBalanceSourceTest, WithoutAFilterAFailureReachesTheErrorCallback) {
    backend->FailNext(LocalBackend::kGetPlayerCombinedInfo, 500, "Internal");
    Refresh(nullptr);
    EXPECT_EQ(ErrorCodes(), std::vector<int>{500});
}

}  // namespace
