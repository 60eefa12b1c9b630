/*
 * Exercises the account service against the in-memory backend: logins by custom id and by Facebook
 * token, linking, display names, and the routing of failures. A call is started, the clock is
 * ticked so that its answer arrives, and then the callbacks, the call log and the broadcast events
 * are compared. Failures land in one of two lists: Error() fills `errors`, while Policy() fills
 * `policyErrors` and keeps the retry for the test to run by hand. These lists, the log and the
 * events pile up within a test, so tests that log in first clear whatever they count afterwards.
 */
#include "game/backend/playfab/account_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/backend/transport/backend_call_names.h"
#include "tests/game/backend/account_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::backend::LocalBackend;

// Both login helpers start the call, run four ticks and hand back what the success callback
// received. An empty result means the callback never ran, which is how a refused login shows.
class AccountServiceTest : public AccountTest {
protected:
    // Logs the service in with a custom id; answers the newly-created flag.
    std::optional<bool> LogInWithCustomId(AccountService& service, const std::string& customId) {
        // The callback writes to this local by reference, so the answer has to arrive within the
        // ticks below; one arriving after the return would write to a dead variable.
        std::optional<bool> created;
        service.LoginWithCustomId(
            customId, [&](bool c) { created = c; }, Error(), Policy());
        tick(4);
        return created;
    }
    std::optional<bool> LogInWithFacebook(AccountService& service, const std::string& token) {
        std::optional<bool> created;
        service.LoginWithFacebook(
            token, [&](bool c) { created = c; }, Error(), Policy());
        tick(4);
        return created;
    }

    AccountService account{std::string("T")};
};

// -- Logins. --

TEST_F(AccountServiceTest, ACustomIdLoginCreatesTheAccountOnceAndKeepsItsIdAndTicket) {
    // An empty optional equals neither true nor false, so this comparison also fails when the
    // login got no answer.
    EXPECT_EQ(LogInWithCustomId(account, "device-1"), true);
    const std::string id = account.PlayFabId();
    EXPECT_FALSE(id.empty());
    EXPECT_FALSE(account.LoginTicket().empty());
    // Compared before the second login, which would add its own pair of events.
    EXPECT_EQ(events,
              (std::vector<std::string>{std::string("started ") + BackendCallNames::kCustomIdLogin,
                                        std::string("finished ") + BackendCallNames::kCustomIdLogin}));

    // A second service object holds nothing from the first, so an equal id can only come from the
    // account kept by the backend.
    AccountService nextStart{std::string("T")};
    EXPECT_EQ(LogInWithCustomId(nextStart, "device-1"), false);
    EXPECT_EQ(nextStart.PlayFabId(), id);
}

// The getters throw instead of returning an empty value. Each is caught by hand because the
// message is compared too, and ADD_FAILURE covers the path where nothing is thrown.
TEST_F(AccountServiceTest, PlayerIdAndTicketFailWithTheirErrorsBeforeAnyLogin) {
    try {
        (void)account.PlayFabId();
        ADD_FAILURE() << "no error";
    } catch (const AccountStateError& e) {
        EXPECT_STREQ(e.what(), AccountService::kNoPlayerId);
    }
    try {
        (void)account.LoginTicket();
        ADD_FAILURE() << "no error";
    } catch (const AccountStateError& e) {
        EXPECT_STREQ(e.what(), AccountService::kNoLoginTicket);
    }
}

// One login and the linked flag expected after it. A Facebook login counts as linked by itself; a
// custom id login counts only when the returned account info holds a Facebook record.
struct LinkedCase {
    const char* name;
    bool viaFacebook;
    bool accountHasRecord;
    bool answerWithoutAccountInfo;  // a result lacking the account info it asked for
    bool linked;
};

class LinkedFlagTest : public AccountServiceTest, public ::testing::WithParamInterface<LinkedCase> {};

TEST_P(LinkedFlagTest, FollowsTheLoginAndTheAccountsFacebookRecord) {
    const LinkedCase& c = GetParam();
    // The subject matches the token issued further down, so a Facebook login finds this same
    // account.
    MakeAccount("device-1", c.accountHasRecord ? std::optional<std::string>("fb-7") : std::nullopt);
    if (c.answerWithoutAccountInfo) {
        // Only the id and the ticket are filled in. The login still succeeds, but the service
        // learns nothing about a Facebook record.
        platform::backend::LoginResult bare;
        bare.PlayFabId = "P-bare";
        bare.SessionTicket = "ticket";
        // Queued before the login, and under the operation this case will send; under the other
        // one the login would get its normal answer.
        backend->AnswerNext(
            c.viaFacebook ? LocalBackend::kLoginWithFacebook : LocalBackend::kLoginWithCustomId, bare);
    }
    const auto created =
        c.viaFacebook ? LogInWithFacebook(account, TokenFor("fb-7")) : LogInWithCustomId(account, "device-1");
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(account.IsFacebookLinked(), c.linked);
    // The id is known only from the account info, unlike the flag: in
    // FacebookAnswerWithoutAccountInfo the account is linked, yet FacebookId() is empty.
    EXPECT_EQ(account.FacebookId().has_value(), c.accountHasRecord && !c.answerWithoutAccountInfo);
    if (account.FacebookId()) {
        EXPECT_EQ(*account.FacebookId(), "fb-7");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedFlagTest,
    ::testing::Values(LinkedCase{"CustomIdWithoutRecord", false, false, false, false},
                      LinkedCase{"CustomIdWithRecord", false, true, false, true},
                      LinkedCase{"CustomIdAnswerWithoutAccountInfo", false, true, true, false},
                      LinkedCase{"FacebookWithRecord", true, true, false, true},
                      LinkedCase{"FacebookAnswerWithoutAccountInfo", true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountServiceTest, UnlinkClearsTheLinkedFlagAndLinkSetsIt) {
    MakeAccount("device-1", std::string("fb-7"));
    LogInWithCustomId(account, "device-1");
    // Without a linked start, the cleared flag checked after the unlink would prove nothing.
    ASSERT_TRUE(account.IsFacebookLinked());
    bool unlinked = false;
    account.UnlinkFacebook([&] { unlinked = true; }, Error(), Policy());
    tick(4);
    EXPECT_TRUE(unlinked);
    EXPECT_FALSE(account.IsFacebookLinked());
    bool linked = false;
    // A different subject from the first, so the lookup below can succeed only through this new
    // link.
    account.LinkFacebook(
        TokenFor("fb-8"), [&] { linked = true; }, Error(), Policy());
    tick(4);
    EXPECT_TRUE(linked);
    EXPECT_TRUE(account.IsFacebookLinked());
    EXPECT_EQ(backend->Database().playerByFacebookId("fb-8"), account.PlayFabId());
    EXPECT_TRUE(errors.empty());
}

// The refusal comes from the service itself: code 200 with its own message goes to the error
// callback, and neither the call log nor the events show a trace.
TEST_F(AccountServiceTest, ANullTitleIdRefusesEveryLoginWithoutSendingOrBroadcasting) {
    AccountService untitled{std::nullopt};
    bool succeeded = false;
    untitled.LoginWithCustomId(
        "device-1", [&](bool) { succeeded = true; }, Error(), Policy());
    untitled.LoginWithFacebook(
        TokenFor("fb-7"), [&](bool) { succeeded = true; }, Error(), Policy());
    tick(4);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(ErrorCodes(), (std::vector<int>{200, 200}));
    EXPECT_EQ(errors[0].get_Message(), AccountService::kNoTitleId);
    EXPECT_TRUE(backend->CallLog().empty());
    EXPECT_TRUE(events.empty());

    AccountService emptyTitle{std::string()};
    EXPECT_EQ(LogInWithCustomId(emptyTitle, "device-1"), true);
    // Holds a single entry because the two refused logins above were never sent.
    EXPECT_EQ(Operations(), std::vector<std::string>{LocalBackend::kLoginWithCustomId});
}

TEST_F(AccountServiceTest, AFacebookLoginWithAnUnknownOrExpiredTokenIsRefusedWith400) {
    MakeAccount("device-1", std::string("fb-7"));
    // Issued directly because TokenFor() grants an hour. With 30 seconds of life and the clock
    // moved on by 31, the token is one second past its end, although its subject has an account.
    const std::string expiring =
        kit->Tokens().Issue("fb-7", platform::Time::wallClock() + std::chrono::seconds(30));
    clock->advance(31);
    LogInWithFacebook(account, expiring);
    LogInWithFacebook(account, "forged-token");
    EXPECT_EQ(ErrorCodes(), (std::vector<int>{400, 400}));
    EXPECT_TRUE(policyErrors.empty());
    // A refused login leaves no player id behind, so the getter still throws.
    EXPECT_THROW((void)account.PlayFabId(), AccountStateError);
}

TEST_F(AccountServiceTest, NeitherTheAccessTokenNorTheTicketReachesALogLineOrTheCallLog) {
    MakeAccount("device-1", std::string("fb-7"));
    const std::string token = TokenFor("fb-7");
    // Has to exist before the calls, since it is their log lines that are searched.
    platform::testing::LogCapture logs;
    // Fails the link, not the login before it. A 500 goes to the policy, which provides an error
    // message to search for the token.
    backend->FailNext(LocalBackend::kLinkFacebookAccount, 500, "boom");
    LogInWithFacebook(account, token);
    account.LinkFacebook(token, nullptr, Error(), Policy());
    tick(4);
    ASSERT_EQ(policyErrors.size(), 1u);
    EXPECT_FALSE(logs.contains(token));
    EXPECT_FALSE(logs.contains(account.LoginTicket()));
    for (const auto& entry : backend->CallLog()) EXPECT_EQ(entry.Parameter.find(token), std::string::npos);
    for (const ApiError& e : policyErrors) EXPECT_EQ(e.get_Message().find(token), std::string::npos);
}

// -- The HTTP 400 rule. --

struct BadRequestCase {
    // `operation` is the backend's name, used to queue the failure; `callName` is the name the
    // service broadcasts in its events.
    const char* name;
    const char* operation;
    const char* callName;
    std::function<void(AccountService&, ApiErrorCallback, RetryPolicy)> call;
};

class BadRequestRuleTest : public AccountServiceTest, public ::testing::WithParamInterface<BadRequestCase> {};

TEST_P(BadRequestRuleTest, A400ReachesTheErrorCallbackOnceAndLeavesThePolicyAlone) {
    const BadRequestCase& c = GetParam();
    MakeAccount("device-1", std::string("fb-7"));
    LogInWithCustomId(account, "device-1");
    // Drops the login's events, so that the exact comparison below sees one start and one finish
    // of the tested call.
    events.clear();
    backend->FailNext(c.operation, 400, "Bad Request");
    c.call(account, Error(), Policy());
    // Longer than the four ticks a call gets elsewhere, so that an unwanted second attempt would
    // show up in the events.
    tick(8);
    EXPECT_EQ(ErrorCodes(), std::vector<int>{400});
    EXPECT_TRUE(policyErrors.empty());
    EXPECT_EQ(events, (std::vector<std::string>{std::string("started ") + c.callName,
                                                std::string("finished ") + c.callName}));
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BadRequestRuleTest,
    ::testing::Values(
        BadRequestCase{"FacebookLogin", LocalBackend::kLoginWithFacebook, BackendCallNames::kFacebookLogin,
                       [](AccountService& a, ApiErrorCallback e, RetryPolicy p) {
                           a.LoginWithFacebook("token", nullptr, e, p);
                       }},
        BadRequestCase{"Link", LocalBackend::kLinkFacebookAccount, BackendCallNames::kFacebookLink,
                       [](AccountService& a, ApiErrorCallback e, RetryPolicy p) {
                           a.LinkFacebook("token", nullptr, e, p);
                       }},
        BadRequestCase{
            "Unlink", LocalBackend::kUnlinkFacebookAccount, BackendCallNames::kFacebookUnlink,
            [](AccountService& a, ApiErrorCallback e, RetryPolicy p) { a.UnlinkFacebook(nullptr, e, p); }},
        BadRequestCase{"DisplayNameUpdate", LocalBackend::kUpdateUserTitleDisplayName,
                       BackendCallNames::kDisplayNameUpdate,
                       [](AccountService&, ApiErrorCallback e, RetryPolicy p) {
                           // A static call, so the account passed in goes unused. The name has
                           // seven characters and passes the length check; a refused one would
                           // never reach the queued 400.
                           AccountService::UpdateDisplayName(std::string("Tatsumi"), nullptr, e, p);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// The exception to the rule above: for a custom id login even a 400 is offered for retry and the
// error callback stays silent.
TEST_F(AccountServiceTest, ACustomIdLoginRefusedWith400GoesToThePolicyAndItsRetrySendsItAgain) {
    backend->FailNext(LocalBackend::kLoginWithCustomId, 400, "Bad Request");
    bool loggedIn = false;
    account.LoginWithCustomId(
        "device-1", [&](bool) { loggedIn = true; }, Error(), Policy());
    tick(2);
    ASSERT_EQ(policyErrors.size(), 1u);
    EXPECT_EQ(policyErrors[0].get_Code(), 400);
    EXPECT_TRUE(errors.empty());
    // The policy only stored the retry, so nothing is resent until this call. The queued failure
    // covered one request, which lets the second succeed.
    retries[0]();
    EXPECT_EQ(Operations().size(), 1u);  // queued for the drain
    tick(8);
    EXPECT_EQ(Operations(),
              (std::vector<std::string>{LocalBackend::kLoginWithCustomId, LocalBackend::kLoginWithCustomId}));
    EXPECT_TRUE(loggedIn);
}

// -- Display names. --

struct NameCase {
    const char* name;
    std::optional<std::string> displayName;
    bool sent;
};

class DisplayNameTest : public AccountServiceTest, public ::testing::WithParamInterface<NameCase> {};

// Names of 3 and 25 characters go out, while 2, 26 and null are refused by the service before
// anything is sent.
TEST_P(DisplayNameTest, IsSentOnlyFrom3To25Characters) {
    const NameCase& c = GetParam();
    LogInWithCustomId(account, "device-1");
    // The login has left entries in both the log and the events, and the refused cases expect both
    // to be empty.
    backend->ClearCallLog();
    events.clear();
    std::optional<std::string> stored;
    AccountService::UpdateDisplayName(
        c.displayName, [&](const std::string& s) { stored = s; }, Error(), Policy());
    tick(4);
    if (c.sent) {
        EXPECT_EQ(stored, c.displayName);
        EXPECT_TRUE(errors.empty());
        // Reads the name back through a separate call, so the check doesn't rest on the update's
        // own answer.
        std::optional<std::string> read;
        account.GetDisplayName([&](const std::optional<std::string>& n) { read = n; }, Error(), Policy());
        tick(4);
        EXPECT_EQ(read, c.displayName);
    } else {
        EXPECT_FALSE(stored);
        EXPECT_EQ(ErrorCodes(), std::vector<int>{200});
        EXPECT_EQ(errors[0].get_Message(), AccountService::kBadDisplayName);
        EXPECT_TRUE(backend->CallLog().empty());
        EXPECT_TRUE(events.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, DisplayNameTest,
                         ::testing::Values(NameCase{"TwentyFive", std::string(25, 'n'), true},
                                           NameCase{"Three", std::string("Rei"), true},
                                           // 25 characters, 50 bytes: characters are what count.
                                           NameCase{"TwentyFiveWide",
                                                    [] {
                                                        std::string s;
                                                        // The two escaped bytes are the UTF-8 form of a
                                                        // single accented letter.
                                                        for (int i = 0; i < 25; ++i) s += "\xc3\xa9";
                                                        return std::optional<std::string>(s);
                                                    }(),
                                                    true},
                                           NameCase{"TwentySix", std::string(26, 'n'), false},
                                           NameCase{"Two", std::string("Ry"), false},
                                           NameCase{"Null", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No name was ever set for this account, so the player id stands in for it.
TEST_F(AccountServiceTest, AnEmptyTitleDisplayNameReadsAsThePlayerId) {
    LogInWithCustomId(account, "device-1");
    std::optional<std::string> name;
    account.GetDisplayName([&](const std::optional<std::string>& n) { name = n; }, Error(), Policy());
    tick(4);
    EXPECT_EQ(name, account.PlayFabId());

    // A reply without the account info reads the same way.
    backend->AnswerNext(LocalBackend::kGetPlayerCombinedInfo,
                        platform::backend::GetPlayerCombinedInfoResult{});
    // Cleared so that the value from the first read can't satisfy the second check.
    name.reset();
    account.GetDisplayName([&](const std::optional<std::string>& n) { name = n; }, Error(), Policy());
    tick(4);
    EXPECT_EQ(name, account.PlayFabId());
}

}  // namespace
