/*
 * Follows achievement calls from the game to a recording kit and back as text messages. A kit
 * answer is queued and delivered at the next frame to the object with the service's name, so each
 * case completes the kit call first, runs a frame and only then reads the result. Some cases put a
 * plain recorder on that object to see the raw messages, others the real service to see what it
 * makes of them. The remaining cases cover signing in, where settings must be changed before the
 * first frame, and resetting.
 */
#include "game/services/game_center_service.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/framework/service_locator.h"
#include "game/services/game_center_settings.h"
#include "game/services/game_center_utility.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/native_messages.h"
#include "platform/core/type_registry.h"
#include "platform/kits/recording_achievements_kit.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using Message = std::pair<std::string, std::string>;

// Stands where the service sits and writes down what the native side sends it.
class MessageRecorder : public platform::Behaviour {
public:
    // Each method files the message name with its text in one shared list, so the order across
    // different kinds of message can be compared too.
    void ReportSuccess(std::string text) { messages.emplace_back(GameCenterUtility::kReportSuccess, text); }
    void ReportError(std::string text) { messages.emplace_back(GameCenterUtility::kReportError, text); }
    void LoadError(std::string text) { messages.emplace_back(GameCenterUtility::kLoadError, text); }
    void DidLoad(std::string text) { messages.emplace_back(GameCenterUtility::kDidLoad, text); }
    std::vector<Message> messages;
};

class GameCenterTest : public platform::testing::RuntimeTest {
protected:
    GameCenterTest() {
        ServiceLocator::Clear();
        // Undelivered messages are held outside the fixture, and one left by an earlier case would
        // otherwise reach this case's recorder.
        platform::NativeMessages::Clear();
        auto& types = platform::TypeRegistry::instance();
        GameCenterService::RegisterType(types);
        // The methods are registered under the names the messages carry, because a message is
        // matched to its receiver by that text and not by the C++ function.
        types.add<MessageRecorder>("GameCenterTest.MessageRecorder")
            .base<platform::Behaviour>()
            .method(GameCenterUtility::kReportSuccess, &MessageRecorder::ReportSuccess)
            .method(GameCenterUtility::kReportError, &MessageRecorder::ReportError)
            .method(GameCenterUtility::kLoadError, &MessageRecorder::LoadError)
            .method(GameCenterUtility::kDidLoad, &MessageRecorder::DidLoad);
        platform::kits::AchievementsKit::SetCurrent(&kit);
    }
    ~GameCenterTest() override {
        // The kit is a member of this fixture and was registered by address, so the pointer is
        // cleared before the member is destroyed.
        platform::kits::AchievementsKit::SetCurrent(nullptr);
        platform::NativeMessages::Clear();
        ServiceLocator::Clear();
    }

    // The recorder takes the object name messages are addressed to. The service uses the same
    // name, so a case adds one or the other.
    Ref<MessageRecorder> AddRecorder() {
        return GameObject::Create(GameCenterService::kObjectName)->AddComponent<MessageRecorder>();
    }
    Ref<GameCenterService> AddService() {
        // The settings are registered before the service exists, since its first frame consults
        // them. They are also kept here so that a test can change them in between.
        settings = ServiceLocator::Register(std::make_shared<GameCenterSettings>());
        auto service = GameObject::Create(GameCenterService::kObjectName)->AddComponent<GameCenterService>();
        ServiceLocator::Register(service);
        return service;
    }
    void Frame() { runtime->tick(1.0f / 60.0f); }

    platform::kits::RecordingAchievementsKit kit;
    std::shared_ptr<GameCenterSettings> settings;
};

TEST_F(GameCenterTest, ANullIdentifierIsAnsweredWithOneErrorAndReachesNoKit) {
    const auto recorder = AddRecorder();
    GameCenterReportAchievement(nullptr);
    EXPECT_TRUE(recorder->messages.empty());  // delivered at the next frame
    Frame();
    EXPECT_EQ(recorder->messages,
              (std::vector<Message>{{GameCenterUtility::kReportError, GameCenterUtility::kNullIdentifier}}));
    EXPECT_TRUE(kit.Reports().empty());
}

TEST_F(GameCenterTest, AReportIsAnsweredWithItsIdentifierOrTheError) {
    const auto recorder = AddRecorder();
    GameCenterReportAchievement("gc.first");
    GameCenterReportAchievement("gc.second");
    ASSERT_EQ(kit.Reports().size(), 2u);
    EXPECT_EQ(kit.Reports()[1].percentComplete, 100.0);
    // Answers go to the open reports in the order they were made, so success belongs to "gc.first"
    // and the error to "gc.second". A success carries the identifier, an error its own text.
    kit.CompleteReport(std::nullopt);
    kit.CompleteReport(std::string("network lost"));
    Frame();
    EXPECT_EQ(recorder->messages, (std::vector<Message>{{GameCenterUtility::kReportSuccess, "gc.first"},
                                                        {GameCenterUtility::kReportError, "network lost"}}));
}

// One row holds what the kit answers and the exact messages expected from it, in order.
struct LoadCase {
    std::vector<std::string> identifiers;
    std::optional<std::string> error;
    std::vector<Message> sent;
};

class GameCenterLoad : public GameCenterTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(GameCenterLoad, SendsTheIdentifiersAsOneText) {
    const auto recorder = AddRecorder();
    GameCenterUtility::LoadUnlockedAchievementsAsString();
    kit.CompleteLoad(GetParam().identifiers, GetParam().error);
    Frame();
    EXPECT_EQ(recorder->messages, GetParam().sent);
}

// Identifiers are joined with a bar between them and none at the end: a, b and c give "a|b|c". An
// empty list still sends the loaded message with empty text. An error sends two messages, the
// error first and then the empty list, so a receiver gets the loaded message either way.
INSTANTIATE_TEST_SUITE_P(
    Loads, GameCenterLoad,
    ::testing::Values(
        LoadCase{{"a", "b", "c"}, std::nullopt, {{GameCenterUtility::kDidLoad, "a|b|c"}}},
        LoadCase{{}, std::nullopt, {{GameCenterUtility::kDidLoad, ""}}},
        LoadCase{
            {}, "offline", {{GameCenterUtility::kLoadError, "offline"}, {GameCenterUtility::kDidLoad, ""}}}));

TEST_F(GameCenterTest, TheAnswersReachTheServiceAndItsHandler) {
    const auto service = AddService();
    std::vector<bool> handled;
    platform::testing::LogCapture log;
    // No handler is set for this first report, and its success shows up only as a log line.
    service->ReportAchievement("gc.won");
    kit.CompleteReport(std::nullopt);
    Frame();
    EXPECT_TRUE(log.contains(GameCenterService::kReportedPrefix + std::string("gc.won")));

    service->set_AchievementReportHandler([&](bool ok) { handled.push_back(ok); });
    service->ReportAchievement("gc.won");
    kit.CompleteReport(std::nullopt);
    GameCenterReportAchievement(nullptr);
    GameCenterUtility::LoadUnlockedAchievementsAsString();
    kit.CompleteLoad({}, std::string("no network"));
    Frame();
    // One value per outcome: true for the completed report, false for the null identifier and
    // false for the failed load, which goes to the same handler. The empty loaded message that
    // follows the load error adds no fourth value.
    EXPECT_EQ(handled, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(log.contains(GameCenterUtility::kNullIdentifier));
}

TEST_F(GameCenterTest, AMessageForAMissingObjectIsDropped) {
    GameCenterReportAchievement(nullptr);
    // No object has the expected name during this frame. The message is discarded rather than
    // kept, so the recorder added afterwards sees nothing.
    Frame();
    const auto recorder = AddRecorder();
    Frame();
    EXPECT_TRUE(recorder->messages.empty());
    EXPECT_EQ(platform::NativeMessages::PendingCount(), 0u);
}

TEST_F(GameCenterTest, WithAutoSignInOffNothingSignsInAtStart) {
    AddService();
    // The service has been created but has not started. Automatic sign-in is decided in the first
    // frame, so a change made here is still in time.
    settings->set_AutoSignIn(false);
    Frame();
    EXPECT_EQ(kit.SignInRequests(), 0);
}

TEST_F(GameCenterTest, ADeclinedAutomaticSignInTurnsAutoSignInOff) {
    kit.SetSignInAnswer(false);
    AddService();
    EXPECT_TRUE(settings->get_AutoSignIn());
    Frame();
    EXPECT_EQ(kit.SignInRequests(), 1);
    EXPECT_FALSE(settings->get_AutoSignIn());
    // A freshly built settings object also reads false, so the refusal was stored beyond the
    // object and would hold for later ones.
    EXPECT_FALSE(GameCenterSettings().get_AutoSignIn());
}

TEST_F(GameCenterTest, ASkippedAutoSignInAsksNothing) {
    const auto service = AddService();
    // The setting itself stays on. The skip value alone holds back the request, and it too must be
    // set before the first frame.
    service->get_SkipAutoSignIn().set_Value(true);
    Frame();
    EXPECT_EQ(kit.SignInRequests(), 0);
}

TEST_F(GameCenterTest, SignInOnRequestOpensTheAchievementsPageAndLeavesTheSetting) {
    const auto service = AddService();
    // With automatic sign-in off, the first frame makes no request, and the answers configured
    // below apply only to the explicit ones.
    settings->set_AutoSignIn(false);
    Frame();
    int failures = 0;
    kit.SetSignInAnswer(false);
    service->SignInOnRequest([&] { ++failures; });
    // The recording kit answers within the call, so the failure callback has already run and no
    // frame is needed.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(kit.ShownPages().empty());
    kit.SetSignInAnswer(true);
    service->SignInOnRequest([&] { ++failures; });
    EXPECT_EQ(kit.ShownPages(), (std::vector<platform::kits::AchievementsViewPage>{
                                    platform::kits::AchievementsViewPage::Achievements}));
    // A successful sign-in on request does not switch the automatic one back on.
    EXPECT_FALSE(settings->get_AutoSignIn());
}

TEST_F(GameCenterTest, ResetAsksTheKitOnlyWhenSignedIn) {
    const auto service = AddService();
    settings->set_AutoSignIn(false);
    // Nobody is signed in yet, so this call must end before it reaches the kit.
    service->ResetAllAchievements();
    EXPECT_EQ(kit.Resets(), 0);
    kit.SetAuthenticated(true);
    platform::testing::LogCapture log;
    service->ResetAllAchievements();
    // The result is logged only once the kit answers, with the outcome written as "true" after the
    // prefix.
    kit.CompleteReset(true);
    EXPECT_EQ(kit.Resets(), 1);
    EXPECT_TRUE(log.contains(GameCenterService::kResetPrefix + std::string("true")));
}

}  // namespace
