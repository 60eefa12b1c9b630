/*
 * Exercises AppSettings against the data directory of a test runtime: a JSON resource fills the
 * ordinary members, while secrets are taken from environment variables or a local secrets file.
 * The fixture restarts the runtime with its own resource root, and a test then writes a resource
 * if it needs one, makes the component and loads it. Where messages matter, the log capture is
 * created before the load. The process environment is shared between tests, so the fixture clears
 * its two variables on both sides of each one. A parameterised suite at the end checks platform
 * names without a runtime.
 */
#include "game/data/app_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/system_info.h"
#include "tests/platform/core/log_capture.h"
#include "tests/platform/core/runtime_fixture.h"

namespace {

using platform::GameObject;
using platform::Ref;
using platform::testing::LogCapture;

constexpr const char* kCrashSecret = "dummy-crash-secret-1234";
constexpr const char* kAttributionKey = "dummy-attribution-key-5678";

class AppSettingsTest : public platform::testing::RuntimeTest {
protected:
    AppSettingsTest() {
        platform::RuntimeOptions chosen = options();
        chosen.resourceRoot = dataDir.path() / "resources";
        restart(std::move(chosen));
        std::filesystem::create_directories(dataDir.path() / "resources");
        // A value already set in the shell that runs the tests would fill the secrets, and the
        // test that expects them empty would fail.
        unsetenv(AppSettings::kCrashSecretVariable);
        unsetenv(AppSettings::kAttributionKeyVariable);
    }
    ~AppSettingsTest() override {
        unsetenv(AppSettings::kCrashSecretVariable);
        unsetenv(AppSettings::kAttributionKeyVariable);
    }
    void WriteResource(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the caller loads it. A second call replaces the earlier content.
        std::ofstream(dataDir.path() / "resources" / "AppSettings.json") << text;
    }
    Ref<AppSettings> Make() { return GameObject::Create("Settings")->AddComponent<AppSettings>(); }
};

TEST_F(AppSettingsTest, LoadFromResourceFillsMembersAndDefaultsTheMissingOnes) {
    // The resource leaves out bundleId and playfabCloudScriptVersion, so the checks for an empty
    // string and 0 show the defaults.
    WriteResource(R"({"playfabTitleId": "T1", "appEnvironment": "stage", "awsS3Bucket": "b",
                      "assetBundleVersionOverride": "7", "metadataVersionOverride": "9"})");
    const Ref<AppSettings> settings = Make();
    EXPECT_TRUE(settings->LoadFromResource());
    EXPECT_EQ(settings->playfabCloudScriptVersion, 0);
    EXPECT_EQ(settings->playfabTitleId, "T1");
    EXPECT_EQ(settings->bundleId, "");
    EXPECT_EQ(settings->get_ExtraValues().at(AppSettings::kPlatformKey), AppSettingsBase::GetPlatformName());
    // The bucket b becomes the first part of the host name, and stage, bundles and 7 form the
    // path.
    EXPECT_EQ(settings->GetAssetBundleUrl(), "https://b.s3.amazonaws.com/stage/bundles/7");
    EXPECT_EQ(settings->GetMetadataUrl(), "https://b.s3.amazonaws.com/stage/metadata/9");
}

TEST_F(AppSettingsTest, MissingOrDamagedResourceLoadsNothing) {
    const Ref<AppSettings> settings = Make();
    // Setting a member by hand first shows that a failed load returns false and leaves the members
    // as they were.
    settings->bundleId = "kept";
    EXPECT_FALSE(settings->LoadFromResource());
    EXPECT_EQ(settings->bundleId, "kept");

    // The object breaks off after its comma. This also gives false, like the missing file above,
    // but the parse error is logged.
    WriteResource(R"({"bundleId": "x", )");
    LogCapture log;
    EXPECT_FALSE(Make()->LoadFromResource());
    EXPECT_TRUE(log.contains("not valid JSON"));
}

TEST_F(AppSettingsTest, AMemberOfTheWrongKindIsNamedAndSkipped) {
    // One member has text where a number belongs, another a number where text belongs. Each keeps
    // its default, while buildNumber after them is still read and the load succeeds.
    WriteResource(R"({"playfabCloudScriptVersion": "seven", "bundleId": 5, "buildNumber": "12"})");
    LogCapture log;
    const Ref<AppSettings> settings = Make();
    EXPECT_TRUE(settings->LoadFromResource());
    EXPECT_EQ(settings->playfabCloudScriptVersion, 0);
    EXPECT_EQ(settings->bundleId, "");
    EXPECT_EQ(settings->buildNumber, "12");
    EXPECT_TRUE(log.contains("playfabCloudScriptVersion"));
    EXPECT_TRUE(log.contains("bundleId"));
}

TEST_F(AppSettingsTest, SecretsNeverComeFromTheResourceNorShowAnywhere) {
    WriteResource(std::string(R"({"hockeyAppSecret": "shipped-secret", "appsFlyerDevKey": "shipped-key",)"
                              R"( "calendarAccessToken": "shipped-token", "calendarId": "team"})"));
    // One secret comes from the environment and the other two from the secrets file, so a single
    // load covers both sources.
    setenv(AppSettings::kCrashSecretVariable, kCrashSecret, 1);
    std::ofstream(dataDir.path() / AppSettings::kSecretsFile)
        << R"({"appsFlyerDevKey": ")" << kAttributionKey << R"(", "calendarAccessToken": "local-token"})";
    LogCapture log;
    const Ref<AppSettings> settings = Make();
    EXPECT_TRUE(settings->LoadFromResource());
    EXPECT_EQ(settings->hockeyAppSecret, kCrashSecret);
    EXPECT_EQ(settings->appsFlyerDevKey, kAttributionKey);
    EXPECT_EQ(settings->calendarAccessToken, "local-token");
    EXPECT_EQ(settings->calendarId, "team");

    // Called before the search, so that anything the report writes to the log is already captured.
    settings->get_EnvironmentReport();
    const std::string label = settings->GetEnvironmentLabel();
    for (const std::string& secret :
         {std::string(kCrashSecret), std::string(kAttributionKey), std::string("shipped-secret"),
          std::string("shipped-key"), std::string("shipped-token"), std::string("local-token")}) {
        EXPECT_FALSE(log.contains(secret)) << secret;
        EXPECT_EQ(settings->get_EnvironmentReport().find(secret), std::string::npos);
        EXPECT_EQ(label.find(secret), std::string::npos);
        for (const auto& [key, value] : settings->get_ExtraValues())
            EXPECT_EQ(value.find(secret), std::string::npos);
    }
    EXPECT_TRUE(log.contains("hockeyAppSecret"));  // the member is named, its value is not
}

TEST_F(AppSettingsTest, WithoutASourceTheSecretsStayEmpty) {
    const Ref<AppSettings> settings = Make();
    settings->LoadFromResource();
    EXPECT_EQ(settings->hockeyAppSecret, "");
    EXPECT_EQ(settings->appsFlyerDevKey, "");
    EXPECT_EQ(settings->calendarAccessToken, "");
}

TEST_F(AppSettingsTest, FirstLaunchIsTrueOnceAndStaysFalseAfterAReload) {
    EXPECT_TRUE(AppSettings::IsFirstLaunch());
    EXPECT_FALSE(AppSettings::IsFirstLaunch());
    // The first call returned true and recorded the launch. That record has to outlive the
    // runtime, or every start would look like the first.
    restart();
    EXPECT_FALSE(AppSettings::IsFirstLaunch());
}

TEST_F(AppSettingsTest, TitleIdFallsBackToTheBackendTitleAndKeepsIt) {
    const Ref<AppSettings> settings = Make();
    settings->playfabTitleId = "ABC";
    EXPECT_EQ(settings->GetTitleId(), "ABC");
    // The first GetTitleId fixes the answer at ABC, so a title changed afterwards is not seen. Set
    // the member before anything asks for the id.
    settings->playfabTitleId = "XYZ";
    EXPECT_EQ(settings->GetTitleId(), "ABC");
}

TEST_F(AppSettingsTest, EmptyVersionOverridesAreReportedButTheAddressIsBuilt) {
    LogCapture log;
    const Ref<AppSettings> settings = Make();
    settings->awsS3Bucket = "b";
    settings->appEnvironment = "e";
    EXPECT_EQ(settings->GetMetadataUrl(), "https://b.s3.amazonaws.com/e/metadata/");
    EXPECT_EQ(settings->GetAssetBundleUrl(), "https://b.s3.amazonaws.com/e/bundles/");
    // One error for each of the two addresses, which then end in the slash where the version would
    // follow.
    EXPECT_EQ(log.count(platform::LogType::Error), 2u);
}

TEST_F(AppSettingsTest, TheDeviceIdIsReadOnceAndAskedAgainWhileEmpty) {
    platform::SystemInfoValues& info = platform::SystemInfo::current();
    const platform::SystemInfoValues saved = info;
    info.makeDeviceIdentifier = false;
    info.deviceUniqueIdentifier.clear();
    const Ref<AppSettings> settings = Make();
    EXPECT_EQ(settings->get_DeviceId(), "");
    info.deviceUniqueIdentifier = "device-1";
    EXPECT_EQ(settings->get_DeviceId(), "device-1");
    // An empty answer is not kept, which is why device-1 was picked up on the second read. A
    // filled one is kept, so device-2 has no effect.
    info.deviceUniqueIdentifier = "device-2";
    EXPECT_EQ(settings->get_DeviceId(), "device-1");
    // info refers to values shared by the whole process. The checks above are EXPECT, not ASSERT,
    // so a failed one still reaches this restore.
    info = saved;
}

struct PlatformCase {
    platform::RuntimePlatform platform;
    const char* name;
};

class PlatformNameTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformNameTest, NamesThePlatform) {
    EXPECT_EQ(AppSettingsBase::GetPlatformName(GetParam().platform), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformNameTest,
    ::testing::Values(PlatformCase{platform::RuntimePlatform::WindowsPlayer, AppSettingsBase::kWindowsName},
                      PlatformCase{platform::RuntimePlatform::Android, AppSettingsBase::kAndroidName},
                      PlatformCase{platform::RuntimePlatform::IPhonePlayer, AppSettingsBase::kAppleName},
                      PlatformCase{platform::RuntimePlatform::OSXPlayer, AppSettingsBase::kAppleName},
                      PlatformCase{platform::RuntimePlatform::WindowsEditor,
                                   AppSettingsBase::kWindowsEditorName},
                      PlatformCase{platform::RuntimePlatform::OSXEditor, AppSettingsBase::kMacEditorName},
                      PlatformCase{platform::RuntimePlatform::LinuxPlayer, AppSettingsBase::kOtherName}));

}  // namespace
