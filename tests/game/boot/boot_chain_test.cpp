// The boot chain's 27 steps end to end on the shipped resources and the fixture world: the progress they
// report, the offline and alternate endings, and the faults the chain mends on its way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/backend/analytics/analytics_bootstrap.h"
#include "game/backend/transport/web_request_client.h"
#include "game/backend/transport/playfab_request_manager.h"
#include "game/boot/app_boot_sequence.h"
#include "game/boot/app_start_controller.h"
#include "game/boot/start_object_setup.h"
#include "game/data/app_settings.h"
#include "game/boot/boot_progress.h"
#include "game/data/typed_object_registry.h"
#include "game/framework/service_locator.h"
#include "game/services/game_center_settings.h"
#include "game/ui/loading_progress_view.h"
#include "game/ui/view_controller_registry.h"
#include "platform/net/http_exchange.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/game/boot/boot_chain_fixture.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::vector<int> AllSteps() {
    std::vector<int> steps(27);
    for (int i = 0; i < 27; ++i) steps[static_cast<std::size_t>(i)] = i + 1;
    return steps;
}

// Phase one counts down from 4; step 9 shows 1 of 1 before the bundle loader's own numbers (none: the
// fixture has no bundles); step 11 restarts at 15 of 15, then one fifteenth a step to step 26. Percents
// are the single-precision fill truncated, as the bar shows them.
const std::vector<int> kOnlinePercents = {0,  25, 50, 75, 100, 0,  0,  0,  6,  13, 19, 26,
                                          33, 39, 46, 53, 60,  66, 73, 80, 86, 93, 100};

TEST_F(BootChainTest, OnlineRunsTheStepsInOrderAndShowsHome) {
    StartBoot(false);
    Run();
    ASSERT_TRUE(root.get_IsDone());
    EXPECT_EQ(steps, AllSteps());
    EXPECT_EQ(percents, kOnlinePercents);
    EXPECT_EQ(panels,
              std::vector<std::string>{AppBootSequence::kPreloadPanels[AppBootSequence::kHomePanelIndex]});
    EXPECT_EQ(fatalEvents, 0);
    // Signed in with the device's login id: nobody is logged in to the social kit.
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front(), platform::backend::LocalBackend::kLoginWithCustomId);
    // The account's player id is the Game Center settings' own.
    const GameCenterSettings* const gameCenter = ServiceLocator::Find<GameCenterSettings>();
    ASSERT_NE(gameCenter, nullptr);
    EXPECT_FALSE(backend->PlayerId().empty());
    EXPECT_EQ(gameCenter->get_Player(), backend->PlayerId());
}

// The application root hands its start object over as the services' host; the boot's end destroys the
// start object's configured copy and keeps the host with the services on it. Destroying the host lost
// the backend calls the request manager still held.
TEST_F(BootChainTest, TheEndDestroysTheStartUpCopyAndKeepsTheServicesHost) {
    controller = Place<BootSceneController>();
    host->setName(AppStartController::kStartObjectName);
    const platform::Ref<platform::GameObject> copy = StartObjectSetup::Configure(host.get());
    ASSERT_TRUE(copy);
    controller->Setup(root, nullptr, host.get(), false, false);
    Run();
    ASSERT_TRUE(root.get_IsDone());
    tick();
    EXPECT_FALSE(copy);
    ASSERT_TRUE(host);
    EXPECT_NE(ServiceLocator::Find<PlayFabRequestManager>(), nullptr);
    EXPECT_NE(ServiceLocator::Find<AppSettings>(), nullptr);
}

TEST_F(BootChainTest, WithABootProgressTheBarEndsFull) {
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create("Progress");
    const auto view = object->AddComponent<LoadingProgressView>();
    view->Bar.Fill = platform::GameObject::Create("Fill")->AddComponent<platform::Image>();
    view->Bar.Percent = platform::GameObject::Create("Percent")->AddComponent<platform::Text>();
    object->AddComponent<BootProgress>()->View = view;
    ViewControllerRegistry::Instance()->Register(*object);
    StartBoot(false);
    Run();
    ASSERT_TRUE(root.get_IsDone());
    EXPECT_EQ(view->Bar.Percent->text(), "100%");
}

TEST_F(BootChainTest, OfflineSendsNothingAndEndsOnTheOfflinePanel) {
    StartBoot(true);
    Run();
    ASSERT_TRUE(root.get_IsDone());
    EXPECT_EQ(steps, AllSteps());
    // No sign-in, player data, analytics, pending-entry or boot-time call reaches the backend.
    EXPECT_EQ(Calls(), std::vector<std::string>{});
    EXPECT_EQ(ServiceLocator::Find<AnalyticsBootstrap>(), nullptr);
    EXPECT_EQ(panels, std::vector<std::string>{AppBootSequence::kOfflinePanel});
}

TEST_F(BootChainTest, AlternateEntryEndsOnItsPanelWithTheOverlayIdle) {
    StartBoot(true, true);
    Run([this] { return Reached(12); });
    // The UI root's loading overlay (it registers on waking), put into its transition state.
    ILoadingOverlay* const overlay = TypedObjectRegistry::Get().GetLoadingOverlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(dynamic_cast<LoadingProgressView*>(overlay), nullptr);
    overlay->SetState(ILoadingOverlay::kTransition);
    Run();
    ASSERT_TRUE(root.get_IsDone());
    EXPECT_EQ(panels, std::vector<std::string>{AppBootSequence::kAlternatePanel});
    EXPECT_EQ(overlay->get_State(), ILoadingOverlay::kIdle);
}

// The installer calls back false for a configuration it refuses (no title): it has registered nothing, so
// the account check cannot run; the boot ends in the fatal dialog.
TEST_F(BootChainTest, ARefusedBackendConfigurationOpensTheFatalDialog) {
    configure = [](AppSettings& settings) { settings.playfabTitleId.clear(); };
    StartBoot(false);
    Run();
    EXPECT_EQ(fatalEvents, 1);
    EXPECT_FALSE(root.get_IsDone());
    EXPECT_FALSE(Contains(Calls(), "getAccountStatus"));
    EXPECT_FALSE(Reached(4));
}

TEST_F(BootChainTest, AFailedBundleDownloadIsLoggedAndTheBootGoesOn) {
    configure = [](AppSettings& settings) { settings.assetBundleVersionOverride = "missing-version"; };
    StartBoot(false);
    Run();
    EXPECT_TRUE(root.get_IsDone());
    EXPECT_TRUE(Contains(logErrors, AppBootSequence::kBundlesFailed));
}

TEST_F(BootChainTest, ARefusedTokenGoesOnWithAWarning) {
    configure = [](AppSettings&) {
        platform::net::LocalHttpRouter::Instance().Add("POST", WebRequestClient::kAuthenticatePath,
                                                       [](const platform::net::HttpRequestSpec&) {
                                                           platform::net::HttpResult result;
                                                           result.responseCode = 401;
                                                           return result;
                                                       });
    };
    StartBoot(false);
    Run();
    EXPECT_TRUE(root.get_IsDone());
    EXPECT_TRUE(Contains(warnings, AppBootSequence::kNoSessionKey));
    EXPECT_TRUE(serverErrors.empty());
}

// The social kit's user id is public: the sign-in takes its access token, which no log line shows.
TEST_F(BootChainTest, ALoggedInSocialUserSignsInWithTheAccessToken) {
    const std::string player = backend->Database().createPlayer("linked-device");
    backend->Database().setFacebookId(player, std::string("social-subject"));
    kit->LogInAs("social-subject");
    const std::string token = kit->AccessToken();
    ASSERT_FALSE(token.empty());
    std::vector<std::string> lines;
    const auto connection = platform::Debug::logMessageReceived().connect(
        [&](const std::string& message, const std::string&, platform::LogType) { lines.push_back(message); });
    StartBoot(false);
    Run();
    platform::Debug::logMessageReceived().disconnect(connection);
    EXPECT_TRUE(root.get_IsDone());
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front(), platform::backend::LocalBackend::kLoginWithFacebook);
    // The backend resolves the token to the kit's user: a public id would be refused.
    EXPECT_EQ(backend->CallLog().front().Outcome, "ok");
    EXPECT_EQ(backend->PlayerId(), player);
    EXPECT_FALSE(Contains(lines, token));
    EXPECT_TRUE(kit->get_IsInitialized());
    EXPECT_EQ(kit->get_Activations(), 1);
    EXPECT_EQ(kit->get_FirstCalls(), 1);
}

}  // namespace
