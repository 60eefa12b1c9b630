#pragma once

// The build's configuration, filled from a JSON text resource named after the class. The three secrets
// (the crash-reporting kit's secret, the attribution kit's developer key and the calendar's access token)
// never ship in that resource: they come from the environment or from a local file of the data directory that
// is never committed, default empty, and no log line, report or extra value carries them.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/app_settings_base.h"

namespace platform {
class TypeRegistry;
}

class AppSettings : public AppSettingsBase {
public:
    static constexpr const char* kResourceSuffix = ".json";
    static constexpr const char* kPlatformKey = "platform";
    static constexpr const char* kCloudScriptVersionKey = "cloudScriptVersion";
    static constexpr const char* kFirstLaunchKey = "AppSettings.FirstLaunchDone";
    static constexpr const char* kDefaultLabelText = "build";
    static constexpr const char* kConstantA = "fighters-client";
    static constexpr const char* kConstantB = "2";
    static constexpr const char* kConstantC = "autoplay-v1";
    // The secrets' sources: environment variables, else this file of the data directory.
    static constexpr const char* kSecretsFile = "secrets.local.json";
    static constexpr const char* kCrashSecretVariable = "FIGHTERS_CRASH_REPORTING_SECRET";
    static constexpr const char* kAttributionKeyVariable = "FIGHTERS_ATTRIBUTION_DEV_KEY";
    static constexpr const char* kCalendarTokenVariable = "FIGHTERS_CALENDAR_ACCESS_TOKEN";

    AppSettings() : DefaultLabel(kDefaultLabelText) {}

    static AppSettings& get_Instance();

    // Reads the resource named after the class; false when it is missing or unreadable (the fields keep
    // their values). Then reads the two secrets.
    bool LoadFromResource();
    // Applies the members of a parsed settings object; members of the wrong kind are reported and skipped.
    void Populate(const nlohmann::json& values);
    std::string GetTypeName() const { return "AppSettings"; }
    std::string GetResourceFileName() const { return GetTypeName() + kResourceSuffix; }

    void SetValue(const std::string& key, const std::string& value) { ExtraValues[key] = value; }
    const std::map<std::string, std::string>& get_ExtraValues() const { return ExtraValues; }

    std::string GetAssetBundleUrl() const;
    std::string GetMetadataUrl() const;
    std::string GetEnvironmentLabel() const;
    std::string GetTitleId() override;
    static bool IsFirstLaunch();
    const std::string& get_EnvironmentReport();
    std::string BuildEnvironmentReport() const;
    bool get_IsDevelopment() const override { return false; }
    int get_Revision() const override { return AppSettingsBase::get_Revision(); }

    static std::string GetConstantA() { return kConstantA; }
    static std::string GetConstantC() { return kConstantC; }

    static void RegisterType(platform::TypeRegistry& registry);

    std::string bundleId;
    std::string playfabTitleId;
    int playfabCloudScriptVersion = 0;
    std::string playfabCatalogVersion;
    std::string playfabStoreVersion;
    std::string playfabFeaturedStoreVersion;
    std::string appsFlyerDevKey;  // secret: never from the resource
    std::string buildNumber;
    std::string customBackendUrlPrefix;
    std::string andPushSenderId;
    std::string hockeyAppId;
    std::string hockeyAppSecret;  // secret: never from the resource
    std::string appsFlyerAppId;
    std::string appEnvironment;
    std::string metadataEnvironment;
    std::string metadataVersionOverride;
    std::string assetBundleEnvironment;
    std::string assetBundleVersionOverride;
    std::string awsS3Bucket;
    std::string supportEmailAddress;
    std::string analyticsUrl;
    std::string calendarId;
    std::string calendarAccessToken;  // secret: never from the resource

    std::map<std::string, std::string> ExtraValues;
    std::string DefaultLabel;
    std::string EnvironmentReportCache;

private:
    void LoadSecrets();
};
