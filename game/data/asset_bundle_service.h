#pragma once

// The start-up facade over the bundle loader: one Initialize per run brings the loader up from the
// shipped bundles, downloads what they list, brings it up again from the download server and
// downloads again, each download in a timed block; and downloads of all bundles or of one
// master-data asset-bundle group.

#include <string>

#include "game/data/bundle_loader.h"
#include "platform/core/game_object.h"

class AssetBundleService {
public:
    static constexpr const char* kRemoteDownloadBlock = "AssetBundles.DownloadRemote";
    static constexpr const char* kLocalDownloadBlock = "AssetBundles.DownloadLocal";
    static constexpr const char* kAlreadyInitialized =
        "AssetBundleService: the bundle loader is initialised already";

    AssetBundleService() = delete;

    static void Initialize(platform::GameObject& host, std::string location, BundleLoader::Callback onReady,
                           BundleLoader::ErrorCallback onError,
                           BundleLoader::ProgressCallback onBundleStarted,
                           BundleLoader::ProgressCallback onBundleLoaded);
    static void InitializeLocal(BundleLoader& loader, BundleLoader::Callback onDone,
                                BundleLoader::Callback onAlreadyDownloaded,
                                BundleLoader::ErrorCallback onError,
                                BundleLoader::ProgressCallback onBundleStarted,
                                BundleLoader::ProgressCallback onBundleLoaded);
    static void InitializeRemote(BundleLoader& loader, std::string location, BundleLoader::Callback onReady,
                                 BundleLoader::ErrorCallback onError,
                                 BundleLoader::ProgressCallback onBundleStarted,
                                 BundleLoader::ProgressCallback onBundleLoaded);
    static void DownloadAll(BundleLoader::Callback onDone, BundleLoader::ErrorCallback onError);
    // A key the asset-bundle group table lacks throws its std::out_of_range.
    static void DownloadGroup(const std::string& groupKey, BundleLoader::Callback onDone,
                              BundleLoader::ErrorCallback onError);

private:
    static void TimedDownload(const char* block, BundleLoader::Callback then,
                              BundleLoader::ErrorCallback onError);
};
