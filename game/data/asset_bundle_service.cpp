/*
 * Chains two stages on one BundleLoader component: bring it up from the shipped bundles and
 * download, then bring it up from the given location and download again. Each stage hands the
 * loader a callback that starts a timed download, and that download's completion callback moves
 * the chain on. Control therefore returns to the caller early or late as the loader decides, and
 * the result arrives through onReady or onError.
 */
#include "game/data/asset_bundle_service.h"

#include <memory>

#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/service_locator.h"

void AssetBundleService::Initialize(platform::GameObject& host, std::string location,
                                    BundleLoader::Callback onReady, BundleLoader::ErrorCallback onError,
                                    BundleLoader::ProgressCallback onBundleStarted,
                                    BundleLoader::ProgressCallback onBundleLoaded) {
    platform::Ref<BundleLoader> loader = GameObjectUtil::GetOrAddComponent<BundleLoader>(&host);
    DebugLog::Log("AssetBundleService: initialising");
    // A repeated call ends here with a logged error: none of the callbacks passed in is run, and
    // the loader is not registered again.
    if (loader->get_IsInitialized()) {
        DebugLog::LogError(kAlreadyInitialized);
        return;
    }
    ServiceLocator::Register(loader);
    struct Chain {
        platform::Ref<BundleLoader> loader;
        std::string location;
        BundleLoader::Callback onReady;
        BundleLoader::ErrorCallback onError;
        BundleLoader::ProgressCallback started, loaded;
    };
    // Both stages report errors and progress, so those callbacks are copied here and moved into
    // the local stage below. The location and onReady serve the remote stage alone and are moved
    // at once.
    const auto chain = std::make_shared<Chain>(
        Chain{loader, std::move(location), std::move(onReady), onError, onBundleStarted, onBundleLoaded});
    const auto next = [chain] {
        DebugLog::Log("AssetBundleService: local stage done, initialising from the server");
        // If the loader reference is empty by the time the local stage ends, the chain stops here
        // and neither onReady nor onError is called.
        if (!chain->loader) return;
        InitializeRemote(*chain->loader, chain->location, chain->onReady, chain->onError, chain->started,
                         chain->loaded);
    };
    // The same continuation is passed twice, so the remote stage follows whether the local stage
    // downloaded its bundles or the loader reported them as already downloaded.
    InitializeLocal(*loader, next, next, std::move(onError), std::move(onBundleStarted),
                    std::move(onBundleLoaded));
}

void AssetBundleService::InitializeLocal(BundleLoader& loader, BundleLoader::Callback onDone,
                                         BundleLoader::Callback onAlreadyDownloaded,
                                         BundleLoader::ErrorCallback onError,
                                         BundleLoader::ProgressCallback onBundleStarted,
                                         BundleLoader::ProgressCallback onBundleLoaded) {
    DebugLog::Log("AssetBundleService: initialising from the shipped bundles");
    // Only the first callback goes through the timed download; onAlreadyDownloaded is handed over
    // as it is and skips it. onError is copied because it serves both the initialisation and the
    // download.
    loader.Initialize([onDone, onError] { TimedDownload(kLocalDownloadBlock, onDone, onError); },
                      std::move(onAlreadyDownloaded), onError, std::move(onBundleStarted),
                      std::move(onBundleLoaded));
}

void AssetBundleService::InitializeRemote(BundleLoader& loader, std::string location,
                                          BundleLoader::Callback onReady, BundleLoader::ErrorCallback onError,
                                          BundleLoader::ProgressCallback onBundleStarted,
                                          BundleLoader::ProgressCallback onBundleLoaded) {
    DebugLog::Log("AssetBundleService: initialising from {0}", location);
    loader.InitializeRemote(
        std::move(location), [onReady, onError] { TimedDownload(kRemoteDownloadBlock, onReady, onError); },
        onError, std::move(onBundleStarted), std::move(onBundleLoaded));
}

// The completion callback keeps the block pointer, not a copy of the text, so the name must
// outlive the download; the class constants do.
void AssetBundleService::TimedDownload(const char* block, BundleLoader::Callback then,
                                       BundleLoader::ErrorCallback onError) {
    DebugLog::Log("AssetBundleService: downloading ({0})", std::string(block));
    LoadTimeProfiler::Begin(block);
    DownloadAll(
        [block, then] {
            DebugLog::Log("AssetBundleService: downloaded ({0})", std::string(block));
            // The block is closed before the continuation runs. In the local stage that
            // continuation starts the remote one, whose time would otherwise count towards the
            // local block.
            LoadTimeProfiler::End(block);
            if (then) then();
        },
        std::move(onError));
}

void AssetBundleService::DownloadAll(BundleLoader::Callback onDone, BundleLoader::ErrorCallback onError) {
    BundleLoader& loader = BundleLoader::get_Instance();
    // The names are asked for on each call, so the remote stage does not reuse the list fetched
    // for the local one.
    loader.LoadBundles(
        BundleLoader::GetAllBundleNames(),
        [onDone] {
            if (onDone) onDone();
        },
        std::move(onError));
}

void AssetBundleService::DownloadGroup(const std::string& groupKey, BundleLoader::Callback onDone,
                                       BundleLoader::ErrorCallback onError) {
    // The lookup comes before the load is requested, so an unknown key throws to the caller and
    // neither callback runs.
    const auto& group = MasterDataStore::Instance().AssetBundleGroups[groupKey];
    BundleLoader& loader = BundleLoader::get_Instance();
    loader.LoadBundles(
        group->BundleNames,
        [onDone] {
            if (onDone) onDone();
        },
        std::move(onError));
}
