// The boot's account check on the local backend: which set-up calls each status sends, and how it ends.
#include "game/backend/services/account_status_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/title_contract.h"
#include "tests/game/backend/load_chain_fixture.h"

namespace {

namespace status = platform::backend::title_contract::account_status;

// A stored status with the calls and the outcome it must lead to. `setups` lists what follows the
// status call, in order.
struct StatusCase {
    const char* name;
    const char* stored;  // the player's status on the server
    std::vector<std::string> setups;
    std::optional<std::string> error;  // none: onDone
};

// Shared by the TEST_P and the TEST_F tests; the latter have no parameter, so they must not call
// GetParam().
class AccountStatusCheckTest : public LoadChainTest, public ::testing::WithParamInterface<StatusCase> {
protected:
    void Run(bool offline = false) {
        // Replaces any earlier check with a fresh one, so a second Run() behaves like another
        // boot.
        check.emplace();
        check->Run(
            offline, [this] { ++done; }, [this](const std::string& e) { errorTexts.push_back(e); });
        TickUntil([&] { return done > 0 || !errorTexts.empty(); });
        // The wait ends at the first outcome; the extra ticks let a second callback or a stray
        // call show up.
        tick(4);
    }
    // Function names in the order sent, the status call included, since the log was last cleared.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& e : backend->CallLog()) names.push_back(e.Function);
        return names;
    }
    std::optional<AccountStatusCheck> check;
    int done = 0;
    std::vector<std::string> errorTexts;
};

TEST_P(AccountStatusCheckTest, EachStatusSendsItsSetUpsInOrder) {
    Install();
    backend->Database().setState(backend->PlayerId(), status::kStatusFunction, "status", GetParam().stored);
    Run();
    std::vector<std::string> expected{status::kStatusFunction};
    // For the stored status "3" this gives the status call, then set-ups 2 and 3.
    expected.insert(expected.end(), GetParam().setups.begin(), GetParam().setups.end());
    EXPECT_EQ(Sent(), expected);
    // Exactly one outcome is allowed: an error leaves `done` at 0, and success leaves no error
    // text.
    if (GetParam().error) {
        EXPECT_EQ(done, 0);
        EXPECT_EQ(errorTexts, std::vector<std::string>{*GetParam().error});
    } else {
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(errorTexts.empty());
    }
}

// "0" runs all three set-ups, while "3" and "4" resume partway. "2" and "7" end in an error
// without any set-up, and the unknown status is appended to its message.
INSTANTIATE_TEST_SUITE_P(
    Statuses, AccountStatusCheckTest,
    ::testing::Values(StatusCase{"New",
                                 "0",
                                 {status::kSetup1Function, status::kSetup2Function, status::kSetup3Function},
                                 {}},
                      StatusCase{"Ready", "1", {}, {}},
                      StatusCase{"Rejected", "2", {}, std::string(AccountStatusCheck::kRejected)},
                      StatusCase{"FromSetUp2", "3", {status::kSetup2Function, status::kSetup3Function}, {}},
                      StatusCase{"FromSetUp3", "4", {status::kSetup3Function}, {}},
                      StatusCase{"Unknown", "7", {}, std::string(AccountStatusCheck::kUnknownStatus) + "7"}),
    [](const auto& info) { return std::string(info.param.name); });

// Dropped with its status call in flight (a boot step torn down): the answer neither calls back nor
// sends the set-ups (the sanitizer build reports any use of the freed check).
TEST_F(AccountStatusCheckTest, ACheckDroppedWithItsCallInFlightIgnoresTheAnswer) {
    Install();
    backend->Database().setState(backend->PlayerId(), status::kStatusFunction, "status", "0");
    check.emplace();
    // Started directly because the Run() helper would tick until the answer had come.
    check->Run(
        false, [this] { ++done; }, [this](const std::string& e) { errorTexts.push_back(e); });
    // No tick has passed yet, so the answer finds the check gone. The stored "0" would make a live
    // check send three set-ups.
    check.reset();
    tick(8);
    EXPECT_EQ(Sent(), std::vector<std::string>{status::kStatusFunction});
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(errorTexts.empty());
}

// Done is still reported when offline, so a boot waiting on it can go on.
TEST_F(AccountStatusCheckTest, OfflineSendsNothingAndIsDone) {
    Install();
    Run(true);
    EXPECT_TRUE(backend->CallLog().empty());
    EXPECT_EQ(done, 1);
}

TEST_F(AccountStatusCheckTest, AScriptErrorInSetUp2LeavesSetUp3UnsentAndReportsIt) {
    Install();
    backend->Database().setState(backend->PlayerId(), status::kStatusFunction, "status", "0");
    // Queued for the second set-up only, so the first still succeeds and the chain is seen to stop
    // midway.
    backend->ScriptErrorNext(status::kSetup2Function,
                             {"JavascriptException", "no fighters to give", "at setup"});
    Run();
    EXPECT_EQ(Sent(), (std::vector<std::string>{status::kStatusFunction, status::kSetup1Function,
                                                status::kSetup2Function}));
    EXPECT_EQ(done, 0);
    ASSERT_EQ(errorTexts.size(), 1u);
}

TEST_F(AccountStatusCheckTest, AReplyWithoutAStatusRecordIsReportedNotAwaited) {
    Install();
    // Valid JSON, but the status is a plain string where a record is expected.
    backend->AnswerRawNext(status::kStatusFunction, R"({"accountStatus": "ready"})");
    Run();
    EXPECT_EQ(done, 0);
    ASSERT_EQ(errorTexts.size(), 1u);
    // Only the start of the message is compared; the full text is printed on failure.
    EXPECT_TRUE(errorTexts[0].starts_with(AccountStatusCheck::kBadReply)) << errorTexts[0];
}

// After the set-ups the server counts the account as ready: the next boot sends nothing more.
TEST_F(AccountStatusCheckTest, TheSetUpsLeaveTheAccountReady) {
    Install();
    Run();
    backend->ClearCallLog();
    // Run() waits for `done` to exceed 0, so a leftover 1 would end the second wait at once and
    // also spoil the final count.
    done = 0;
    Run();
    EXPECT_EQ(Sent(), std::vector<std::string>{status::kStatusFunction});
    EXPECT_EQ(done, 1);
}

}  // namespace
