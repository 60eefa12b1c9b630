/*
 * Drives a Facebook login service against a recording kit and gathers the results of its two
 * callbacks as strings in one list. The fixture makes the kit current, then adds the service to a
 * fresh object; a test scripts the kit's answer, calls Login and compares the whole list, so a
 * missing, doubled or wrong callback shows up as a mismatch. The current kit and the service
 * locator are static state that outlives a test, so the fixture resets both.
 */
#include "game/backend/playfab/facebook_login_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/framework/service_locator.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/kits/recording_social_login_kit.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::kits::RecordingSocialLoginKit;

class FacebookLoginServiceTest : public platform::testing::RuntimeTest {
protected:
    FacebookLoginServiceTest() {
        ServiceLocator::Clear();
        platform::kits::SocialLoginKit::SetCurrent(&kit);
        host = platform::GameObject::Create("Facebook");
        service = host->AddComponent<FacebookLoginService>();
    }
    ~FacebookLoginServiceTest() override {
        // The kit is a member and dies after this body has run, so the static pointer to it is
        // dropped here first.
        platform::kits::SocialLoginKit::SetCurrent(nullptr);
        ServiceLocator::Clear();
    }
    void Login() {
        service->Login([this] { outcomes.push_back("success"); },
                       [this](const std::string& text) { outcomes.push_back("failure: " + text); });
    }

    RecordingSocialLoginKit kit;
    platform::Ref<platform::GameObject> host;
    platform::Ref<FacebookLoginService> service;
    std::vector<std::string> outcomes;
};

// No frame is ticked between the call and the check, so the success has to come before Login
// returns.
TEST_F(FacebookLoginServiceTest, AlreadyLoggedInSucceedsInsideLoginWithoutStartingOne) {
    kit.LogInAs("fb-7");
    Login();
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
    EXPECT_TRUE(kit.Logins().empty());
}

struct ResultCase {
    const char* name;
    RecordingSocialLoginKit::Answer answer;
    std::string outcome;
};

class LoginResultTest : public FacebookLoginServiceTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(LoginResultTest, RunsExactlyOneCallbackPerLogin) {
    kit.ScriptAnswer(GetParam().answer);
    Login();
    // An answer marked Later is held by the kit, so one is waiting after Login. For the other
    // cases DeliverHeld has nothing to release and must not add a second outcome.
    EXPECT_EQ(kit.HeldCount(), GetParam().answer.Later ? 1u : 0u);
    kit.DeliverHeld();
    EXPECT_EQ(outcomes, std::vector<std::string>{GetParam().outcome});
    ASSERT_EQ(kit.Logins().size(), 1u);
    EXPECT_EQ(kit.Logins()[0], FacebookLoginService::ReadPermissions());
}

// Each answer lists the user id, the error text, the cancelled flag and whether the kit holds it
// back.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoginResultTest,
    ::testing::Values(ResultCase{"Success", {std::string("fb-7"), std::nullopt, false, false}, "success"},
                      ResultCase{"SuccessLater", {std::string("fb-7"), std::nullopt, false, true}, "success"},
                      ResultCase{"Error",
                                 {std::nullopt, std::string("network down"), false, false},
                                 "failure: network down"},
                      // The error text wins over the cancelled flag.
                      ResultCase{"ErrorAndCancelled",
                                 {std::nullopt, std::string("network down"), true, false},
                                 "failure: network down"},
                      ResultCase{"Cancelled",
                                 {std::nullopt, std::nullopt, true, false},
                                 std::string("failure: ") + FacebookLoginService::kCancelled},
                      ResultCase{"CancelledLater",
                                 {std::nullopt, std::nullopt, true, true},
                                 std::string("failure: ") + FacebookLoginService::kCancelled}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FacebookLoginServiceTest, ASuccessfulLoginLeavesATokenForTheLink) {
    kit.ScriptSuccess("fb-7");
    Login();
    ASSERT_TRUE(kit.IsLoggedIn());
    EXPECT_EQ(kit.Tokens().SubjectOf(kit.AccessToken(), platform::Time::wallClock()), "fb-7");
}

TEST_F(FacebookLoginServiceTest, InstanceIsNullWithoutARegisteredServiceAndFollowsItsLife) {
    EXPECT_EQ(FacebookLoginService::Instance(), nullptr);
    ServiceLocator::Register(service);
    EXPECT_EQ(FacebookLoginService::Instance(), service.get());
    // The service is a component of this object and is destroyed with it.
    platform::Object::DestroyImmediate(host);
    ServiceLocator::Clear();
    EXPECT_EQ(FacebookLoginService::Instance(), nullptr);
}

TEST_F(FacebookLoginServiceTest, WithoutAKitTheLoginFails) {
    // The kit was current while the service was created, so this failure depends on the lookup
    // made during Login.
    platform::kits::SocialLoginKit::SetCurrent(nullptr);
    Login();
    EXPECT_EQ(outcomes, std::vector<std::string>{std::string("failure: ") + FacebookLoginService::kNoKit});
}

}  // namespace
