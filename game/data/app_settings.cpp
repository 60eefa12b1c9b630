/*
 * Fills the settings from a JSON resource, takes the secrets from the environment or a local file,
 * and builds addresses, labels and a device report. LoadFromResource drives the loading: Populate
 * sends each listed member through Reader, while LoadSecrets fills the secrets on a separate path.
 * Every load ends with the secrets and the platform value, whether or not the resource could be
 * read. The address and label methods read the loaded fields, so loading has to come first.
 */
#include "game/data/app_settings.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "game/framework/debug_log.h"
#include "game/framework/localization.h"
#include "game/framework/localization_languages.h"
#include "game/framework/service_locator.h"
#include "platform/core/application.h"
#include "platform/core/player_prefs.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/core/text_format.h"
#include "platform/core/type_registry.h"

namespace {

constexpr const char* kAssetBundleUrlFormat = "https://{0}.s3.amazonaws.com/{1}/{2}/{3}";
constexpr const char* kAssetBundleFolder = "bundles";
constexpr const char* kMetadataUrlFormat = "https://{0}.s3.amazonaws.com/{1}/metadata/{2}";
constexpr const char* kLabelFormat = "{0} {1} / data {2} / bundles {3} / build {4}";
constexpr const char* kNoBundleVersion =
    "AppSettings: no asset-bundle version override; the address has an empty version";
constexpr const char* kNoMetadataVersion =
    "AppSettings: no master-data version override; the address has an empty version";
constexpr const char* kSecretInResource =
    "AppSettings: the settings resource carries a secret member, ignored: ";
constexpr const char* kWrongKind = "AppSettings: settings member of the wrong kind, ignored: ";
constexpr const char* kSeparator = "--------------------------------";
constexpr const char* kSuffix = "";
constexpr const char* kIndent = "  ";

// The members the resource may set. The secrets are not among them.
template <class F>
void ForEachMember(AppSettings& s, F&& visit) {
    // Each name is the JSON key, and the field's type picks the Reader overload. A new resource
    // member needs a line here or it is never read.
    visit("bundleId", s.bundleId);
    visit("playfabTitleId", s.playfabTitleId);
    visit("playfabCloudScriptVersion", s.playfabCloudScriptVersion);
    visit("playfabCatalogVersion", s.playfabCatalogVersion);
    visit("playfabStoreVersion", s.playfabStoreVersion);
    visit("playfabFeaturedStoreVersion", s.playfabFeaturedStoreVersion);
    visit("buildNumber", s.buildNumber);
    visit("customBackendUrlPrefix", s.customBackendUrlPrefix);
    visit("andPushSenderId", s.andPushSenderId);
    visit("hockeyAppId", s.hockeyAppId);
    visit("appsFlyerAppId", s.appsFlyerAppId);
    visit("appEnvironment", s.appEnvironment);
    visit("metadataEnvironment", s.metadataEnvironment);
    visit("metadataVersionOverride", s.metadataVersionOverride);
    visit("assetBundleEnvironment", s.assetBundleEnvironment);
    visit("assetBundleVersionOverride", s.assetBundleVersionOverride);
    visit("awsS3Bucket", s.awsS3Bucket);
    visit("supportEmailAddress", s.supportEmailAddress);
    visit("analyticsUrl", s.analyticsUrl);
    visit("calendarId", s.calendarId);
}

// LoadSecrets indexes this list by position, so the order must match its three take calls.
// Populate uses the same names to warn about a secret found in the resource.
constexpr const char* kSecretMembers[] = {"hockeyAppSecret", "appsFlyerDevKey", "calendarAccessToken"};

// Copies one JSON member into its field. A missing or null member keeps the field's present value,
// so a resource need only name what it changes. It holds a reference, so the JSON must outlive it.
struct Reader {
    const nlohmann::json& values;
    void operator()(const char* name, std::string& field) const {
        const auto found = values.find(name);
        if (found == values.end() || found->is_null()) return;
        if (found->is_string()) {
            field = found->get<std::string>();
        } else {
            DebugLog::LogError(std::string(kWrongKind) + name);
        }
    }
    void operator()(const char* name, int& field) const {
        const auto found = values.find(name);
        if (found == values.end() || found->is_null()) return;
        // A float such as 3.0 is not an integer to the parser, and 3000000000 lies above
        // INT32_MAX, 2147483647, so both are logged and the field keeps its value.
        if (found->is_number_integer() && found->get<long long>() >= INT32_MIN &&
            found->get<long long>() <= INT32_MAX) {
            field = found->get<int>();
        } else {
            DebugLog::LogError(std::string(kWrongKind) + name);
        }
    }
};

// getenv returns null for an unset variable, and a std::string must not be built from null. Unset
// and empty variables both come out as empty text.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

AppSettings& AppSettings::get_Instance() {
    return ServiceLocator::Get<AppSettings>();
}

void AppSettings::Populate(const nlohmann::json& values) {
    if (!values.is_object()) {
        DebugLog::LogError("AppSettings: the settings resource is not a JSON object");
        return;
    }
    ForEachMember(*this, Reader{values});
    // Logs only the member's name; the value is neither stored nor written to the log.
    for (const char* secret : kSecretMembers) {
        if (values.contains(secret)) DebugLog::LogWarning(std::string(kSecretInResource) + secret);
    }
}

bool AppSettings::LoadFromResource() {
    bool loaded = false;
    const platform::Ref<platform::TextAsset> asset =
        platform::Resources::Load<platform::TextAsset>(GetTypeName());
    if (asset) {
        // Comments and trailing commas are not accepted: a damaged resource loads nothing.
        nlohmann::json values = nlohmann::json::parse(asset->text(), nullptr, false);
        // With exceptions turned off, parse returns a discarded value on bad input, which is told
        // apart here from valid JSON of another kind.
        if (values.is_discarded()) {
            DebugLog::LogError("AppSettings: the settings resource " + GetTypeName() + " is not valid JSON");
        } else if (values.is_object()) {
            Populate(values);
            loaded = true;
        } else {
            DebugLog::LogError("AppSettings: the settings resource " + GetTypeName() +
                               " is not a JSON object");
        }
    }
    // Runs outside the resource branch, so a missing or damaged resource still leaves the secrets
    // and the platform name set.
    LoadSecrets();
    SetValue(kPlatformKey, GetPlatformName());
    return loaded;
}

// The environment wins over the file: the fields are first overwritten from the variables, and
// take fills only those still empty. One variable set and a file naming all three secrets give one
// value from the environment and two from the file.
void AppSettings::LoadSecrets() {
    hockeyAppSecret = Environment(kCrashSecretVariable);
    appsFlyerDevKey = Environment(kAttributionKeyVariable);
    calendarAccessToken = Environment(kCalendarTokenVariable);
    const std::string folder = platform::Application::dataPath();
    if (folder.empty() ||
        (!hockeyAppSecret.empty() && !appsFlyerDevKey.empty() && !calendarAccessToken.empty()))
        return;
    const std::filesystem::path file = std::filesystem::path(folder) / kSecretsFile;
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so an absent
    // file ends the search quietly.
    if (!std::filesystem::is_regular_file(file, error)) return;
    std::ifstream in(file);
    const nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
    if (!values.is_object()) {
        // The file's name only: its content is secret.
        DebugLog::LogError(std::string("AppSettings: the local secrets file is not a JSON object: ") +
                           kSecretsFile);
        return;
    }
    const auto take = [&](const char* name, std::string& field) {
        const auto found = values.find(name);
        if (field.empty() && found != values.end() && found->is_string()) field = found->get<std::string>();
    };
    take(kSecretMembers[0], hockeyAppSecret);
    take(kSecretMembers[1], appsFlyerDevKey);
    take(kSecretMembers[2], calendarAccessToken);
}

// Environment "live" and version "7" give the path live/bundles/7 under the bucket's host. A
// missing version is logged, but the address is still returned.
std::string AppSettings::GetAssetBundleUrl() const {
    if (assetBundleVersionOverride.empty()) DebugLog::LogError(kNoBundleVersion);
    return platform::Format(kAssetBundleUrlFormat,
                            {awsS3Bucket, appEnvironment, kAssetBundleFolder, assetBundleVersionOverride});
}

std::string AppSettings::GetMetadataUrl() const {
    if (metadataVersionOverride.empty()) DebugLog::LogError(kNoMetadataVersion);
    return platform::Format(kMetadataUrlFormat, {awsS3Bucket, appEnvironment, metadataVersionOverride});
}

std::string AppSettings::GetEnvironmentLabel() const {
    return platform::Format(kLabelFormat, {productName_, appEnvironment, metadataEnvironment,
                                           assetBundleEnvironment, buildNumber});
}

// The first non-empty playfabTitleId is kept in the base's titleId_, so later changes to that
// field are not seen. While it is empty, each call looks again.
std::string AppSettings::GetTitleId() {
    if (titleId_.empty()) titleId_ = playfabTitleId;
    return titleId_;
}

// The flag is written and saved before returning, so a second call in the same run already gets
// false. A caller that needs the answer more than once must keep it.
bool AppSettings::IsFirstLaunch() {
    if (platform::PlayerPrefs::GetInt(kFirstLaunchKey, 0) != 0) return false;
    platform::PlayerPrefs::SetInt(kFirstLaunchKey, 1);
    platform::PlayerPrefs::Save();
    return true;
}

// A built report always has lines, so an empty cache means not built yet. A language change after
// the first call does not show until the cache is emptied.
const std::string& AppSettings::get_EnvironmentReport() {
    if (EnvironmentReportCache.empty()) EnvironmentReportCache = BuildEnvironmentReport();
    return EnvironmentReportCache;
}

std::string AppSettings::BuildEnvironmentReport() const {
    const platform::SystemInfoValues& info = platform::SystemInfo::current();
    // front() is evaluated even when a language is stored, so the language list must not be empty.
    const std::string language = platform::PlayerPrefs::GetString(
        Localization::kLanguageKey, LocalizationLanguages::GetAll().front().Name);
    std::string report;
    const auto line = [&](const std::string& text) { report += text + "\n"; };
    line("Environment");
    line(kSeparator);
    for (const std::string* value : {&info.operatingSystem, &info.engineVersion, &info.deviceName,
                                     &info.deviceType, &info.deviceModel, &language}) {
        line(*value + kSuffix);
    }
    line(kSeparator);
    line(productName_ + " | " + version_);
    line(kSeparator);
    line("Graphics");
    line(info.graphicsDeviceVendor);
    line(std::string(kIndent) + std::to_string(info.graphicsDeviceId));
    line(kIndent + info.graphicsDeviceName);
    line(kIndent + info.graphicsDeviceVersion);
    line("Processor");
    line(info.processorType);
    line(kIndent + std::to_string(info.systemMemorySize));
    line(kSeparator);
    line("Shader level: " + std::to_string(info.graphicsShaderLevel));
    line("Graphics memory: " + std::to_string(info.graphicsMemorySize));
    line("Max texture size: " + std::to_string(info.maxTextureSize));
    line(std::string("3D textures: ") + (info.supports3DTextures ? "yes" : "no"));
    line(std::string("Image effects: ") + (info.supportsImageEffects ? "yes" : "no"));
    line(std::string("Shadows: ") + (info.supportsShadows ? "yes" : "no"));
    return report;
}

// The registered name equals GetTypeName, which also names the resource. platform::Behaviour is
// given as the base directly, without the C++ classes in between.
void AppSettings::RegisterType(platform::TypeRegistry& registry) {
    registry.add<AppSettings>("AppSettings").base<platform::Behaviour>();
}
