/*
 * Checks the login tokens and the scripted login kit that issues them. The kit answers each login
 * with the next scripted outcome, can hold an answer back until it is released, and exposes its
 * token store so that an access token can be traced to its subject.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/kits/recording_social_login_kit.h"
#include "platform/kits/social_login_tokens.h"

namespace {

using namespace std::chrono_literals;
using platform::kits::RecordingSocialLoginKit;
using platform::kits::SocialLoginResult;
using platform::kits::SocialLoginTokens;

TEST(SocialLoginTokensTest, ATokenNamesItsSubjectUntilItExpiresOrIsRevoked) {
    SocialLoginTokens tokens;
    // Times are passed in, so expiry is tested without waiting.
    const SocialLoginTokens::Clock::time_point t0{std::chrono::hours(1000)};
    const std::string first = tokens.Issue("fb-7", t0 + 60s);
    const std::string second = tokens.Issue("fb-7", t0 + 60s);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.find("fb-7"), std::string::npos);
    EXPECT_EQ(tokens.SubjectOf(first, t0 + 59s), "fb-7");
    // The expiry moment itself is already too late: valid at 59 s, gone at 60 s.
    EXPECT_EQ(tokens.SubjectOf(first, t0 + 60s), std::nullopt);
    EXPECT_EQ(tokens.SubjectOf("not-issued", t0), std::nullopt);
    tokens.Revoke(second);
    // Asked at t0, well before expiry, so only the revocation can explain the refusal.
    EXPECT_EQ(tokens.SubjectOf(second, t0), std::nullopt);
}

TEST(RecordingSocialLoginKitTest, AnswersInScriptOrderAndFailsWhenNothingIsScripted) {
    RecordingSocialLoginKit kit;
    std::vector<SocialLoginResult> results;
    auto login = [&] {
        kit.LogInWithReadPermissions({"email"}, [&](const SocialLoginResult& r) { results.push_back(r); });
    };
    kit.ScriptCancel();
    // The second argument holds this answer back, so kit stays logged out until DeliverHeld.
    kit.ScriptSuccess("fb-7", true);
    login();
    login();
    EXPECT_FALSE(kit.IsLoggedIn());
    kit.DeliverHeld();
    login();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].Cancelled);
    EXPECT_FALSE(results[1].Error);
    EXPECT_EQ(results[2].Error, RecordingSocialLoginKit::kNothingScripted);
    // The failed third login leaves the earlier session in place.
    EXPECT_TRUE(kit.IsLoggedIn());
    EXPECT_EQ(kit.Tokens().SubjectOf(kit.AccessToken(), std::chrono::system_clock::now()), "fb-7");
    kit.LogOut();
    EXPECT_TRUE(kit.AccessToken().empty());
    EXPECT_EQ(kit.Logins().size(), 3u);
}

}  // namespace
