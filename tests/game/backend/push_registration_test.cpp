/*
 * Runs the push registrar on simulated time and reads from the backend's call log what it sent.
 * Begin registers with the kit, and the registrar then looks for a device token at two later
 * checks. The expectations place the first check between 5 and 11 seconds and the second by 31
 * seconds. A token found at a check is sent as hexadecimal text unless an earlier registration has
 * already completed.
 */
#include <gtest/gtest.h>

#include "game/backend/playfab/push_notification_registrar.h"
#include "platform/kits/recording_push_notification_kit.h"
#include "tests/game/backend/backend_test_fixture.h"
#include "tests/platform/core/log_capture.h"

namespace {

using platform::backend::LocalBackend;
using platform::testing::LogCapture;

class PushRegistrationTest : public BackendTest {
protected:
    PushRegistrationTest() {
        platform::kits::PushNotificationKit::SetCurrent(&kit);
        registrar = platform::GameObject::Create("Push")->AddComponent<PushNotificationRegistrar>();
    }
    ~PushRegistrationTest() override { platform::kits::PushNotificationKit::SetCurrent(nullptr); }
    // Picks the push registrations out of the call log. The parameter is kept as raw JSON, which
    // is why the expected tokens carry their own quotation marks.
    std::vector<std::string> Registrations() const {
        std::vector<std::string> sent;
        for (const auto& e : backend->CallLog()) {
            if (e.Operation == LocalBackend::kRegisterForIosPush) sent.push_back(e.Parameter);
        }
        return sent;
    }
    // One tick is a quarter of a second, so 11 seconds are 44 ticks.
    void RunSeconds(int seconds) { tick(seconds * 4); }

    platform::kits::RecordingPushNotificationKit kit;
    platform::Ref<PushNotificationRegistrar> registrar;
};

TEST_F(PushRegistrationTest, ATokenAtTheFirstCheckIsSentOnceAndTheSecondCheckOnlyLogs) {
    kit.SetDeviceToken(std::vector<std::uint8_t>{0x0A, 0xFF});
    registrar->Begin();
    ASSERT_EQ(kit.Registrations().size(), 1u);
    EXPECT_EQ(kit.Registrations()[0].types, 7);
    EXPECT_TRUE(kit.Registrations()[0].remote);
    RunSeconds(11);
    EXPECT_EQ(Registrations(), std::vector<std::string>{"\"0aff\""});
    EXPECT_TRUE(registrar->get_IsRegistered());
    LogCapture log;
    RunSeconds(20);
    EXPECT_EQ(Registrations().size(), 1u);
    EXPECT_TRUE(log.contains(PushNotificationRegistrar::kAlreadyRegistered));
    EXPECT_TRUE(events.empty());
}

TEST_F(PushRegistrationTest, NoTokenAtEitherCheckSendsNothing) {
    registrar->Begin();
    RunSeconds(31);
    // The token arrives after both checks, and 30 more seconds show that no third one follows.
    kit.SetDeviceToken(std::vector<std::uint8_t>{1});
    RunSeconds(30);
    EXPECT_TRUE(Registrations().empty());
}

TEST_F(PushRegistrationTest, AFirstCallStillInFlightAtTheSecondCheckMeansTheTokenIsSentTwice) {
    // The delay is in frames: 200 frames are 50 seconds, longer than the 31 seconds this test
    // runs, so the first call cannot have completed by the second check.
    backend->SetCompletionDelay(200);
    registrar->Begin();
    RunSeconds(5);
    kit.SetDeviceToken(std::vector<std::uint8_t>{0x0A, 0xFF});
    RunSeconds(26);
    EXPECT_EQ(Registrations(), (std::vector<std::string>{"\"0aff\"", "\"0aff\""}));
}

// Each byte keeps its leading zero, so 0x0A becomes "0a", and no bytes give an empty text.
TEST(PushTokenTextTest, TwoLowerCaseDigitsPerByteWithNothingBetween) {
    EXPECT_EQ(PushNotificationRegistrar::TokenText({0x0A, 0xFF}), "0aff");
    EXPECT_EQ(PushNotificationRegistrar::TokenText({0x00, 0x7B, 0xC0}), "007bc0");
    EXPECT_EQ(PushNotificationRegistrar::TokenText({}), "");
}

}  // namespace
