/*
 * Checks how backend calls pass through the request manager's gates and how ServiceCall reports
 * their outcome. A test arms a failure or a completion delay on the local backend, sends a call
 * through a gate and ticks frames; the fixture's event and call lists then show what was announced
 * and at which frame each call left. Failures end either at the retry policy or at the error
 * callback, and two code lists tell these ends apart. The in-flight slot and the deferred queue
 * are static state of the request manager.
 */
#include <gtest/gtest.h>

#include "game/backend/transport/backend_call_names.h"
#include "game/backend/transport/service_call.h"
#include "tests/game/backend/backend_test_fixture.h"

namespace {

namespace backend_kit = platform::backend;
using platform::backend::LocalBackend;

class GatesTest : public BackendTest {
protected:
    // Records the code and returns true without running the retry it is handed, so no second
    // attempt mixes into the counts.
    RetryPolicy CountingPolicy() {
        return [this](const ApiError& e, std::function<void()>) {
            policyCodes.push_back(e.get_Code());
            return true;
        };
    }
    ApiErrorCallback CountingError() {
        return [this](const ApiError& e) { errorCodes.push_back(e.get_Code()); };
    }
    void Spend(const std::string& instanceId) {
        ServiceCall::Run<backend_kit::ConsumeItemResult>(
            BackendCallNames::kItemUseSpend, ServiceCall::Variant::Plain,
            [instanceId](auto ok, auto error, auto retry) {
                PlayFabRequestManager::ItemUseSpend({instanceId, 1}, ok, error, retry);
            },
            nullptr, CountingError(), CountingPolicy());
    }
    void UpdateName(const std::string& name) {
        ServiceCall::Run<backend_kit::UpdateUserTitleDisplayNameResult>(
            BackendCallNames::kDisplayNameUpdate, ServiceCall::Variant::BadRequestRule,
            [name](auto ok, auto error, auto retry) {
                PlayFabRequestManager::DisplayNameUpdate({name}, ok, error, retry);
            },
            nullptr, CountingError(), CountingPolicy());
    }
    std::vector<int> policyCodes;
    std::vector<int> errorCodes;
};

// The variant makes the difference: under BadRequestRule a 400 skips the policy, while the Plain
// login in the next test hands the same code to it.
TEST_F(GatesTest, AFacebookLinkRefusedWith400ReachesTheErrorCallbackOnceAndNotThePolicy) {
    backend->FailNext(LocalBackend::kLinkFacebookAccount, 400, "Bad Request");
    ServiceCall::Run<backend_kit::EmptyResult>(
        BackendCallNames::kFacebookLink, ServiceCall::Variant::BadRequestRule,
        [](auto ok, auto error, auto retry) {
            PlayFabRequestManager::FacebookLink({"token", false}, ok, error, retry);
        },
        nullptr, CountingError(), CountingPolicy());
    tick(8);
    EXPECT_EQ(errorCodes, std::vector<int>{400});
    EXPECT_TRUE(policyCodes.empty());
    EXPECT_EQ(events, (std::vector<std::string>{std::string("started ") + BackendCallNames::kFacebookLink,
                                                std::string("finished ") + BackendCallNames::kFacebookLink}));
    // A slot left taken by a failed call would hold back later calls that wait for it.
    EXPECT_EQ(PlayFabRequestManager::SlowCallInFlight().Count(), 0);
}

TEST_F(GatesTest, ACustomIdLoginRefusedWith400GoesToThePolicy) {
    backend->FailNext(LocalBackend::kLoginWithCustomId, 400, "Bad Request");
    ServiceCall::Run<backend_kit::LoginResult>(
        BackendCallNames::kCustomIdLogin, ServiceCall::Variant::Plain,
        [](auto ok, auto error, auto retry) {
            PlayFabRequestManager::CustomIdLogin({"T", "player", true, false}, ok, error, retry);
        },
        nullptr, CountingError(), CountingPolicy());
    tick();
    EXPECT_EQ(policyCodes, std::vector<int>{400});
    EXPECT_TRUE(errorCodes.empty());
    // Once the policy has taken the failure, no finished event follows; the refused link above has
    // both events.
    EXPECT_EQ(events, std::vector<std::string>{std::string("started ") + BackendCallNames::kCustomIdLogin});
}

TEST_F(GatesTest, TheSecondItemSpendWaitsUntilTheFirstCompletes) {
    // With this delay a spend sent at frame 1 completes at frame 7. A deferred call leaves at a
    // drain, not at the moment the slot comes free, so the second spend goes out at frame 9.
    backend->SetCompletionDelay(6);
    Spend("i1");
    Spend("i2");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ConsumeItem@1"});
    EXPECT_EQ(PlayFabRequestManager::DeferredCalls().size(), 1u);
    tick(4);  // the drain at frame 5 finds the slot still taken
    EXPECT_EQ(Calls().size(), 1u);
    tick(4);  // the first completed at frame 7; the drain at frame 9 sends the second
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ConsumeItem@1", "ConsumeItem@9"}));
}

// Covers both halves of the rule: the first update leaves the slot open for a spend in the same
// frame, and the second update is deferred because that spend has it.
TEST_F(GatesTest, ADisplayNameUpdateWaitsForTheSlotButNeverTakesIt) {
    UpdateName("Kaito");
    Spend("i1");  // goes at once: the update holds no slot
    EXPECT_EQ(Calls(), (std::vector<std::string>{"UpdateUserTitleDisplayName@1", "ConsumeItem@1"}));
    UpdateName("Kaito2");  // the spend holds the slot now
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(PlayFabRequestManager::DeferredCalls().size(), 1u);
    // No completion delay is set here, so the spend is done by the drain at frame 5 and the update
    // leaves then.
    tick(4);
    EXPECT_EQ(Calls().back(), "UpdateUserTitleDisplayName@5");
}

TEST_F(GatesTest, TheBusyFlagIsClearedBeforeThePolicyHearsOfTheFailure) {
    backend->FailNext(LocalBackend::kUnlockContainerInstance, 503, "Service Unavailable");
    bool busy = true;
    // Starts as true so that the test also fails when the policy never runs; false can only come
    // from a policy that saw the flag already cleared.
    bool busyWhenPolicyRan = true;
    ServiceCall::Run<backend_kit::UnlockContainerItemResult>(
        BackendCallNames::kContainerUnlock, ServiceCall::Variant::BusyFlag,
        [](auto ok, auto error, auto retry) {
            PlayFabRequestManager::ContainerUnlock({"c1"}, ok, error, retry);
        },
        nullptr, CountingError(),
        [&](const ApiError&, std::function<void()>) {
            busyWhenPolicyRan = busy;
            return true;
        },
        [&] { busy = false; });
    tick();
    EXPECT_FALSE(busyWhenPolicyRan);
}

// Passes false to the base fixture so that the tests start with no player logged in.
class GatesBeforeLoginTest : public BackendTest {
protected:
    GatesBeforeLoginTest() : BackendTest(false) {}
};

// The refusal arrives before Run returns, with no tick, and goes to the error callback although
// the policy would return true. The limiter still counts 0, so calls made too early do not use up
// the allowance for later ones.
TEST_F(GatesBeforeLoginTest, AGateRefusedBeforeLoginChargesNothingAndTheServiceReports200) {
    std::vector<int> codes;
    ServiceCall::Run<backend_kit::ConsumeItemResult>(
        BackendCallNames::kItemUseSpend, ServiceCall::Variant::Plain,
        [](auto ok, auto error, auto retry) {
            PlayFabRequestManager::ItemUseSpend({"i1", 1}, ok, error, retry);
        },
        nullptr, [&](const ApiError& e) { codes.push_back(e.get_Code()); },
        [](const ApiError&, std::function<void()>) { return true; });
    EXPECT_EQ(codes, std::vector<int>{200});
    EXPECT_EQ(PlayFabRequestManager::SlowCallInFlight().Count(), 0);
    EXPECT_NE(PlayFabRequestManager::SlowCallLimiter().ToString().find("count 0,"), std::string::npos);
    EXPECT_EQ(events.size(), 2u);
}

// Calls the manager directly, without ServiceCall, and passes null for the error and retry
// callbacks. The optional stays empty unless the success callback ran.
TEST_F(GatesBeforeLoginTest, TheLoginGatesNeedNoPlayer) {
    std::optional<platform::backend::LoginResult> result;
    PlayFabRequestManager::CustomIdLogin(
        {"T", "player", true, false}, [&](const platform::backend::LoginResult& r) { result = r; }, nullptr,
        nullptr);
    tick();
    ASSERT_TRUE(result);
    EXPECT_TRUE(backend->IsLoggedIn());
}

}  // namespace
