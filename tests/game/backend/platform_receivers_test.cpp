// The receivers of native callbacks: the permission answer proxy and the status-code receiver.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/backend/misc/android_permissions.h"
#include "game/backend/misc/native_status_receiver.h"
#include "game/backend/misc/permission_result_proxy.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/kits/recording_permission_kit.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::LogType;
using platform::testing::LogCapture;

constexpr const char* kCamera = "android.permission.CAMERA";

// The kit is a member of the fixture but is reached through a process-wide pointer. The destructor
// body clears that pointer before the members are destroyed, so no later test can reach a dead
// kit.
class PermissionTest : public ::testing::Test {
protected:
    PermissionTest() { platform::kits::PermissionKit::SetCurrent(&kit); }
    ~PermissionTest() override { platform::kits::PermissionKit::SetCurrent(nullptr); }

    void Request() {
        AndroidPermissions::Request(kCamera, [this](bool granted) { answer = granted; });
    }

    platform::kits::RecordingPermissionKit kit;
    // Empty until the callback runs, so a test can tell "no answer yet" from an answer of false.
    std::optional<bool> answer;
};

TEST_F(PermissionTest, AGrantedPermissionAnswersTrueAtOnceWithoutAsking) {
    kit.Grant(kCamera);
    Request();
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(kit.Requests().empty());
}

TEST_F(PermissionTest, TheProxyHandsOnTheUsersAnswer) {
    const LogCapture log;
    Request();
    // The check asks whether the optional holds a value, so a stored false would fail it just as a
    // stored true would.
    EXPECT_FALSE(answer) << "nothing before the user answers";
    ASSERT_TRUE(kit.Answer(true));
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(log.contains(kCamera));
    EXPECT_EQ(log.count(LogType::Error), 0u);

    // Cleared so that the second answer cannot be mistaken for what the first request left behind.
    answer.reset();
    AndroidPermissions::Request("android.permission.RECORD_AUDIO",
                                [this](bool granted) { answer = granted; });
    ASSERT_TRUE(kit.Answer(false));
    EXPECT_EQ(answer, false);
    // The capture spans both requests. The count was still 0 after the grant, so this one error
    // belongs to the denial.
    EXPECT_EQ(log.count(LogType::Error), 1u);
    EXPECT_TRUE(log.contains("Permission denied: android.permission.RECORD_AUDIO"));
}

TEST_F(PermissionTest, WithoutAKitThePermissionIsDenied) {
    platform::kits::PermissionKit::SetCurrent(nullptr);
    Request();
    EXPECT_EQ(answer, false);
}

struct CodeCase {
    const char* method;
    const char* code;
    const char* logged;  // null: nothing
    // Compared only when logged is not null; in the silent cases its value plays no part.
    LogType type;
};

class NativeStatusReceiverTest : public platform::testing::RuntimeTest,
                                 public ::testing::WithParamInterface<CodeCase> {
protected:
    NativeStatusReceiverTest() {
        NativeStatusReceiver::RegisterType(platform::TypeRegistry::instance());
        object = platform::GameObject::Create(NativeStatusReceiver::kObjectName);
        receiver = object->AddComponent<NativeStatusReceiver>().get();
    }
    platform::Ref<platform::GameObject> object;
    NativeStatusReceiver* receiver = nullptr;
};

TEST_P(NativeStatusReceiverTest, CodesWriteTheirLines) {
    const CodeCase c = GetParam();
    const LogCapture log;
    // The code is wrapped in a std::string, so the message carries a string argument and not a
    // bare char pointer.
    object->SendMessage(c.method, std::string(c.code), platform::SendMessageOptions::RequireReceiver);
    const auto entries = log.entries();
    if (!c.logged) {
        EXPECT_TRUE(entries.empty());
        return;
    }
    // Fatal on failure, because the next lines index the first entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].message, c.logged);
    EXPECT_EQ(entries[0].type, c.type);
}

// A status code picks the text at index code minus one: 1 gives kStatusTexts[0], 3 gives
// kStatusTexts[2], and 4 writes no line. Result 21 is logged as an error, while 5 takes the
// general text with its number.
INSTANTIATE_TEST_SUITE_P(
    Codes, NativeStatusReceiverTest,
    ::testing::Values(CodeCase{"OnStatus", "1", NativeStatusReceiver::kStatusTexts[0], LogType::Log},
                      CodeCase{"OnStatus", "2", NativeStatusReceiver::kStatusTexts[1], LogType::Log},
                      CodeCase{"OnStatus", "3", NativeStatusReceiver::kStatusTexts[2], LogType::Log},
                      CodeCase{"OnStatus", "4", nullptr, LogType::Log},
                      CodeCase{"OnResult", "21", NativeStatusReceiver::kResultFailed, LogType::Error},
                      CodeCase{"OnResult", "5", "Native result: 5", LogType::Log},
                      CodeCase{"OnProgress", "50", nullptr, LogType::Log},
                      CodeCase{"OnMessage", "hello", nullptr, LogType::Log}));

TEST(NativeStatusCodeTest, TextsThatAreNotDecimalIntegersFailWithAParseError) {
    // Stricter than std::stoi, which would accept "12 " and "1.5" and would throw
    // std::out_of_range for "99999999999". Here each of these texts must end in
    // std::invalid_argument.
    for (const char* text : {"x", "", "1.5", "0x10", "12 ", "99999999999", "-"}) {
        EXPECT_THROW(NativeStatusReceiver::ParseCode(text), std::invalid_argument) << text;
    }
    EXPECT_EQ(NativeStatusReceiver::ParseCode("-7"), -7);
    EXPECT_EQ(NativeStatusReceiver::ParseCode("+21"), 21);
}

// This is a plain TEST_F on a parameterised fixture, so GetParam must not be called here or in the
// fixture's constructor.
TEST_F(NativeStatusReceiverTest, AnUnparsableStatusChangesNothingAndLogsNothing) {
    const LogCapture log;
    EXPECT_THROW(receiver->OnStatus("x"), std::invalid_argument);
    EXPECT_THROW(receiver->OnResult("x"), std::invalid_argument);
    EXPECT_TRUE(log.entries().empty());
    EXPECT_EQ(receiver->GetName(), NativeStatusReceiver::kObjectName);
}

}  // namespace
