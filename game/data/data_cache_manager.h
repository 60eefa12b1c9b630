#pragma once
// The manifest-driven cache of downloaded data files under the persistent data path. An update fetches
// the remote manifest, downloads the changed files (per-file mode 0) or one zip bundle (mode 1) into a
// staging folder, then installs staging over the cache and writes the version file; any failure ends
// the update through Fail, leaving the cache as it was. Every cached file is checked against the
// manifest's MD5 when it is read, texts and bytes alike, and a mismatch removes the whole cache.
// Manifest and files come only from the loader's base address, over HTTPS (loopback HTTP only when
// allowed: debug builds and tests). Main thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/cached_text_source.h"
#include "game/data/data_manifest.h"
#include "game/framework/flow_step.h"
#include "platform/core/coroutine.h"

class WebRequestComponent;

class DataCacheManager : public CachedTextSource {
public:
    using Callback = std::function<void()>;

    static constexpr int kPerFileMode = 0;
    static constexpr int kBundleMode = 1;
    static constexpr const char* kCacheFolderText = "DataCache/";
    static constexpr const char* kTemporaryFolderText = "DataCacheTemp";
    // '~' is outside the manifest names, so these never meet a data file's folder.
    static constexpr const char* kStagingFolderText = "~staging";
    static constexpr const char* kVersionFileText = "~version.txt";
    static constexpr const char* kSeparator = "/";
    static constexpr const char* kExtension = ".json";
    static constexpr const char* kManifestName = "manifest";
    static constexpr const char* kArchiveName = "data.zip";
    static constexpr const char* kExtractFolderName = "extracted";
    static constexpr const char* kBundleSuffix = ".zip";
    static constexpr const char* kNoVersion = "unknown";
    static constexpr const char* kDefaultFolderText = "player";
    static constexpr const char* kReadBlock = "DataCacheManager.LoadCachedText";
    static constexpr const char* kReadFileBlock = "DataCacheManager.ReadFile";
    static constexpr const char* kInstallBlock = "DataCacheManager.Install";
    static constexpr const char* kStepReadLocal = "DataCache.ReadLocalManifest";
    static constexpr const char* kStepFetchManifest = "DataCache.FetchManifest";
    static constexpr const char* kStepWaitManifest = "DataCache.WaitManifest";
    static constexpr const char* kStepDownloads = "DataCache.StartDownloads";
    static constexpr const char* kStepWaitDownloads = "DataCache.WaitDownloads";
    static constexpr const char* kStepInstall = "DataCache.Install";
    static constexpr const char* kLocalManifestError = "DataCacheManager: the cached manifest is damaged: ";
    static constexpr const char* kRemoteManifestError =
        "DataCacheManager: the server's manifest is damaged: ";
    static constexpr const char* kManifestFailed = "DataCacheManager: the manifest download failed: ";
    static constexpr const char* kManifestArrived = "DataCacheManager: manifest version ";
    static constexpr const char* kAddressRefused =
        "DataCacheManager: data is fetched only over HTTPS from the configured base address, not from ";
    static constexpr const char* kBundleFailed = "DataCacheManager: the data bundle failed: ";
    static constexpr const char* kBundleInstalled = "DataCacheManager: the data bundle is unpacked";
    static constexpr const char* kFileFailedPrefix = "DataCacheManager: the download of ";
    static constexpr const char* kFileFailedMiddle = " failed: ";
    static constexpr const char* kFileArrived = "DataCacheManager: downloaded ";
    static constexpr const char* kStorePrefix = "DataCacheManager: storing ";
    static constexpr const char* kStoreMiddle = " at ";
    static constexpr const char* kStoreFailed = "DataCacheManager: a file could not be stored: ";
    static constexpr const char* kInstallStart = "DataCacheManager: installing the downloaded files";
    static constexpr const char* kInstallDone = "DataCacheManager: the downloaded files are installed";
    static constexpr const char* kInstallFailed = "DataCacheManager: the install failed: ";
    static constexpr const char* kNotInManifest = "DataCacheManager: no manifest entry for ";
    static constexpr const char* kClaimedCurrent =
        "DataCacheManager: the cache claimed to be current, but a file fails its check";
    static constexpr const char* kDigestMismatch = "DataCacheManager: a cached file fails its digest check: ";

    int get_BundleMode() const { return bundleMode_; }
    void set_BundleMode(int mode) { bundleMode_ = mode; }
    // The text that names this device's cache folder (the device-information service's).
    static void set_FolderText(std::string text);
    // Plain HTTP to a loopback host: allowed in debug builds, and by tests.
    static void set_AllowLoopbackHttp(bool allow);
    static bool get_AllowLoopbackHttp();
    // Why an address is refused; empty when it may be fetched.
    static std::string AddressRefusal(std::string_view address);

    // Computes the folders and empties the temporary one.
    void PreparePaths();
    void StartUpdate(WebRequestComponent& loader, Callback onSuccess, Callback onFailure);
    void Install();
    // Ends the update; the failure callback runs once, whatever fails after.
    void Fail();

    std::optional<std::string> LoadCachedText(std::string_view name) override;
    std::optional<std::vector<std::uint8_t>> LoadCachedBytes(std::string_view name);
    bool HasCachedData() const override;
    std::string DataVersion() const override;
    // Lower-case hexadecimal MD5 of the UTF-8 bytes.
    static std::string ComputeMd5(std::string_view text);

    const std::string& get_CacheFolder() const { return cacheFolder_; }
    const std::string& get_TemporaryFolder() const { return temporaryFolder_; }
    std::string get_StagingFolder() const { return cacheFolder_ + kStagingFolderText; }
    std::string get_VersionFile() const { return cacheFolder_ + kVersionFileText; }
    std::string CachedFilePath(std::string_view name) const;
    // folder/name/name.ext, creating folder/name/.
    static std::string FilePath(const std::string& folder, std::string_view name);
    const std::optional<DataManifest>& get_ActiveManifest() const { return activeManifest_; }
    const std::optional<DataManifest>& get_LocalManifest() const { return localManifest_; }
    int get_Pending() const { return pending_; }
    const FlowStep::Ptr& get_UpdateChain() const { return updateChain_; }

    // The per-frame routine of a chain: advances it by the smoothed frame time until it is done.
    static platform::Routine RunChain(FlowStep::Ptr chain);

private:
    void ReadLocalManifest();
    void FetchManifest();
    void OnManifest(const std::string& text);
    void StartDownloads();
    void OnBundle();
    void StoreStaging(std::string_view name, const std::string& text);
    std::optional<std::string> ReadChecked(std::string_view name);

    int bundleMode_ = kBundleMode;
    std::optional<DataManifest> localManifest_;
    std::optional<DataManifest> activeManifest_;
    Callback onSuccess_;
    Callback onFailure_;
    FlowStep::Ptr updateChain_ = std::make_shared<FlowStep>();
    int pending_ = 0;
    WebRequestComponent* loader_ = nullptr;
    std::string cacheFolder_;
    std::string temporaryFolder_;
};
