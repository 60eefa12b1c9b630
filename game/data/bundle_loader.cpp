/*
 * Brings the asset-bundle manager up from one of two sources and then runs bundle downloads and
 * scene loads as coroutines. Initialize and InitializeRemote both clear the run state through
 * reset and share InitializeRoutine, which picks the source by the stored wasDownloaded_ flag.
 * LoadBundles fills pending_, and BatchRoutine drains it, giving each name to a BundleRoutine that
 * reports back through a shared record. The loading_ flag keeps a second batch from starting on
 * the same queue.
 */
#include "game/data/bundle_loader.h"

#include "game/data/asset_bundle_loader.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"

namespace {

// Takes its texts and callback by value because a coroutine outlives the call that made it and
// must own what it reads after the wait. onDone carries no result: it runs after the wait, or
// straight away when no operation came back.
platform::Routine SceneRoutine(std::string bundleName, std::string sceneName, bool additive,
                               BundleLoader::Callback onDone) {
    const auto operation = AssetBundleLoader::LoadSceneAsync(bundleName, sceneName, additive);
    if (operation) co_await *operation;
    if (onDone) onDone();
}

}  // namespace

BundleLoader::BundleLoader() : wasDownloaded_(kWasDownloadedKey, false) {}

BundleLoader& BundleLoader::get_Instance() {
    return ServiceLocator::Get<BundleLoader>();
}

// Leaves remoteUrl_ and the stored wasDownloaded_ flag alone, so the source choice survives a
// restart of the loader.
void BundleLoader::reset(ProgressCallback onBundleStarted, ProgressCallback onBundleLoaded) {
    pending_.clear();
    initialized_ = false;
    loading_ = false;
    onBundleStarted_ = std::move(onBundleStarted);
    onBundleLoaded_ = std::move(onBundleLoaded);
}

void BundleLoader::Initialize(Callback onReady, Callback onAlreadyDownloaded, ErrorCallback onError,
                              ProgressCallback onBundleStarted, ProgressCallback onBundleLoaded) {
    // With the flag set, neither reset nor the coroutine runs: onReady and onError stay silent and
    // the earlier state and progress callbacks are kept.
    if (wasDownloaded_.get_Value()) {
        if (onAlreadyDownloaded) onAlreadyDownloaded();
        return;
    }
    reset(std::move(onBundleStarted), std::move(onBundleLoaded));
    StartCoroutine(InitializeRoutine(std::move(onReady), std::move(onError)));
}

void BundleLoader::InitializeRemote(std::string url, Callback onReady, ErrorCallback onError,
                                    ProgressCallback onBundleStarted, ProgressCallback onBundleLoaded) {
    reset(std::move(onBundleStarted), std::move(onBundleLoaded));
    remoteUrl_ = std::move(url);
    DebugLog::Log("BundleLoader: remote bundles at {0}", remoteUrl_);
    StartCoroutine(InitializeRoutine(std::move(onReady), std::move(onError)));
}

platform::Routine BundleLoader::InitializeRoutine(Callback onReady, ErrorCallback onError) {
    // The stored flag chooses the source. remoteUrl_ is filled by InitializeRemote alone, and
    // Initialize does not get here once the flag is set.
    if (wasDownloaded_.get_Value()) {
        DebugLog::Log("BundleLoader: bundles from the download server");
        AssetBundleLoader::SetSourceUrl(remoteUrl_);
    } else {
        DebugLog::Log("BundleLoader: bundles shipped with the application");
        AssetBundleLoader::SetSourceDirectory(kShippedDirectory);
    }
    DebugLog::Log("BundleLoader: base URL " + AssetBundleLoader::get_BaseDownloadingUrl());
    const auto operation = AssetBundleLoader::Initialize();
    if (operation) co_await *operation;
    // Success is judged by the manifest, not by the operation, so the check also holds when
    // Initialize returned no operation to wait for.
    if (AssetBundleLoader::get_IsManifestLoaded()) {
        AssetBundleLoader::set_LogMode(BundleLogMode::All);
        DebugLog::Log("BundleLoader: manifest loaded");
        // Both flags are set before onReady, so the callback already finds the loader initialized.
        // From then on Initialize takes its already-downloaded branch.
        initialized_ = true;
        wasDownloaded_.set_Value(true);
        if (onReady) onReady();
    } else if (onError) {
        onError(kNoManifestError);
    }
}

std::vector<std::string> BundleLoader::GetAllBundleNames() {
    return AssetBundleLoader::GetAllBundleNames();
}

void BundleLoader::LoadBundles(const std::vector<std::string>& names, Callback onDone,
                               ErrorCallback onError) {
    if (loading_) {
        if (onError) onError(kBusyError);
        return;
    }
    loading_ = true;
    // Copies the names, so the caller's list need not outlive the call, and replaces names left in
    // the queue by a run that failed.
    pending_.assign(names.begin(), names.end());
    totalCount_ = static_cast<int>(names.size());
    if (pending_.empty()) {
        // loading_ was raised above, so it has to be lowered here or each later call would be
        // refused as busy. An empty list counts as an error and onDone does not run.
        loading_ = false;
        if (onError) onError(kEmptyListError);
        return;
    }
    StartCoroutine(BatchRoutine(std::move(onDone), std::move(onError)));
}

platform::Routine BundleLoader::BatchRoutine(Callback onDone, ErrorCallback onError) {
    // Shared with the one-bundle routines, which may outlive this run after an error.
    struct Batch {
        int running = 0;
        bool failed = false;
        std::string error;
    };
    // Each run has its own record, so a late result from a failed run changes that run's count and
    // not the next one's.
    const auto batch = std::make_shared<Batch>();
    for (;;) {
        // Tops the running downloads up to the limit. With 6 names the first pass starts min(4 -
        // 0, 6) = 4 and leaves 2; if one has finished by the next frame, min(4 - 3, 2) = 1 more
        // starts.
        const int start =
            std::min(kMaxConcurrentDownloads - batch->running, static_cast<int>(pending_.size()));
        for (int i = 0; i < start; ++i) {
            // Counted before the start, so a routine that finishes at once cannot take the count
            // below zero.
            ++batch->running;
            std::string name = pending_.front();
            pending_.pop_front();
            StartCoroutine(BundleRoutine(
                std::move(name), [batch] { --batch->running; },
                [batch](const std::string& error) {
                    --batch->running;
                    batch->failed = true;
                    batch->error = error;
                }));
        }
        co_await platform::NextFrame{};
        // A failure ends the run at the next frame, without waiting for the downloads still
        // running or starting the queued names. If several fail before this check, the last error
        // text is the one reported.
        if ((batch->running == 0 && pending_.empty()) || batch->failed) {
            // Lowered before the callbacks, so that either of them can call LoadBundles again
            // without getting the busy error.
            loading_ = false;
            if (batch->failed) {
                if (onError) onError(batch->error);
            } else if (onDone) {
                onDone();
            }
            co_return;
        }
    }
}

platform::Routine BundleLoader::BundleRoutine(std::string name, std::function<void()> onSuccess,
                                              std::function<void(const std::string&)> onFailure) {
    // Progress callbacks are optional.
    if (onBundleStarted_) onBundleStarted_(name, static_cast<int>(pending_.size()), totalCount_);
    const auto operation = AssetBundleLoader::LoadBundleAsync(name);
    if (!operation) co_return;
    co_await *operation;
    if (operation->Loaded()) {
        DebugLog::Log("BundleLoader: bundle {0} loaded", name);
        onSuccess();
        if (onBundleLoaded_) onBundleLoaded_(name, static_cast<int>(pending_.size()), totalCount_);
    } else {
        onFailure("BundleLoader: bundle " + name + " could not be loaded");
    }
}

void BundleLoader::LoadScene(platform::Behaviour& owner, std::string bundleName, std::string sceneName,
                             bool additive, Callback onDone) {
    owner.StartCoroutine(
        SceneRoutine(std::move(bundleName), std::move(sceneName), additive, std::move(onDone)));
}
