#pragma once

// The process-wide manager of asset bundles: where bundles come from (a base URL pointing at the
// shipped bundles, a download server, the on-demand store or the asset catalog, with an override
// chain asked first), the manifest, variant remapping, loads with dependencies and reference counts,
// unloads, and the operations it pumps once per frame. All state is static; main thread only.
//
// Downloaded data is checked before use: every bundle against the SHA-256 digest its manifest lists
// (a bundle the manifest does not list is refused), a manifest only from a local store or over
// HTTPS from the configured host (plain loopback HTTP when loopback is allowed) and, with a pinned
// manifest digest, only when it matches; names from downloaded data that BundleName refuses are
// download errors, and cached files stay under the cache root.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/data/asset_load_operation.h"
#include "game/data/bundle_only_load.h"
#include "game/data/bundle_operation.h"
#include "game/data/bundle_scene_load.h"
#include "game/data/loaded_bundle.h"
#include "game/data/manifest_load.h"
#include "platform/core/bundle_manifest.h"

enum class BundleLogMode { All = 0, ErrorsOnly = 1 };
enum class BundleLogLevel { Info = 0, Warning = 1, Error = 2 };

class AssetBundleLoader {
public:
    using BaseUrlOverride = std::function<std::optional<std::string>(const std::string& bundleName)>;

    static constexpr const char* kLogPrefix = "[AssetBundle] ";
    static constexpr const char* kLocalFilePrefix = "file://";
    static constexpr const char* kOnDemandPrefix = "odr://";
    static constexpr const char* kCatalogPrefix = "res://";
    static constexpr const char* kDevelopmentServerResource = "AssetBundleServerURL";
    static constexpr const char* kPumpObjectName = "AssetBundleLoader";

    AssetBundleLoader() = delete;

    static BundleLogMode get_LogMode();
    static void set_LogMode(BundleLogMode mode);
    static const std::string& get_BaseDownloadingUrl();
    static void set_BaseDownloadingUrl(std::string url);
    // Handlers are asked in the order added; the answer is an id for removing it.
    static int add_BaseUrlOverride(BaseUrlOverride handler);
    static void remove_BaseUrlOverride(int id);
    static const std::vector<std::string>& get_ActiveVariants();
    static void set_ActiveVariants(std::vector<std::string> variants);
    // Takes a copy; null clears the manifest.
    static void SetManifest(const platform::BundleManifest* manifest);
    static bool get_IsManifestLoaded();
    static const platform::BundleManifest* Manifest();
    static std::vector<std::string> GetAllBundleNames();

    // -- Settings of the checks (defaults in brackets). --
    // The only host a manifest is fetched from over HTTPS [the host of the last SetSourceUrl].
    static void SetManifestHost(std::string host);
    // Plain HTTP from 127.0.0.1, ::1 or localhost [debug builds only].
    static void SetAllowLoopbackHttp(bool allow);
    // The SHA-256 the manifest bundle's bytes must have [none].
    static void SetPinnedManifestDigest(std::string sha256);
    // Whether the development-server resource counts [debug builds only].
    static void SetDebugBuild(bool debug);
    // Root of the downloaded-bundle cache [<data directory>/bundles].
    static void SetCacheRoot(std::filesystem::path root);
    static std::filesystem::path CacheRoot();
    // The shipped bundles [<resource root>/../streaming].
    static void SetStreamingAssetsPath(std::filesystem::path path);

    static void Log(BundleLogLevel level, std::string_view text);
    static std::string GetStreamingAssetsUrl();
    static void SetSourceDirectory(std::string_view relativePath);
    static void SetSourceUrl(std::string_view absoluteUrl);
    static void SetDevelopmentServer();
    static std::string GetBaseUrl(const std::string& bundleName);
    static bool UsesExternalVariants(const std::string& bundleName);
    static std::string RemapVariant(std::string_view name);

    // The bundle when it and its dependencies are loaded; `error` gets the download error of it or
    // of a dependency.
    static std::shared_ptr<LoadedBundle> GetLoadedBundle(std::string_view name, std::string& error);
    static bool IsBundleLoaded(std::string_view name);

    static std::shared_ptr<ManifestLoad> Initialize();
    static std::shared_ptr<ManifestLoad> Initialize(const std::string& manifestBundleName);
    static void LoadBundle(const std::string& name, bool isManifest = false);

    // Never none.
    static std::shared_ptr<AssetLoadOperation> LoadAssetAsync(std::string_view bundleName,
                                                              std::string_view assetName,
                                                              const std::type_info& assetType);
    static std::shared_ptr<AssetLoadOperation> LoadAssetWithSubAssetsAsync(std::string_view bundleName,
                                                                           std::string_view assetName,
                                                                           const std::type_info& assetType);
    static std::shared_ptr<BundleSceneLoad> LoadSceneAsync(std::string_view bundleName,
                                                           std::string_view sceneName, bool additive);
    static std::shared_ptr<BundleOnlyLoad> LoadBundleAsync(std::string_view name);
    static void UnloadBundle(std::string_view name);

    // The pump: one step of every operation in progress.
    static void Update();
    static std::size_t OperationsInProgress();
    // Forgets everything (unloading loaded bundles) and restores the settings; for tests and restarts.
    static void Reset();

private:
    static bool StartBundleLoad(const std::string& name, bool isManifest);
    static void LoadDependencies(const std::string& name);
    static void UnloadCore(const std::string& name);
    static std::string ManifestUrlRefusal(const std::string& url);
    static void EnsurePump();
};
