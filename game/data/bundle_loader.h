#pragma once

// The game's component in front of the asset-bundle manager: brings it up in two stages (the shipped
// bundles first, later the download server), remembers across runs that the download stage was
// reached (`wasDownloaded`), downloads lists of bundles at most four at a time with progress per
// bundle, and loads scenes stored in bundles. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/asset_load_coroutine.h"
#include "game/data/asset_load_operation.h"
#include "game/framework/prefs_value.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class BundleLoader : public platform::Behaviour {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string&)>;
    // (bundle name, names still queued, names in the run)
    using ProgressCallback = std::function<void(const std::string&, int, int)>;

    static constexpr int kMaxConcurrentDownloads = 4;
    static constexpr const char* kWasDownloadedKey = "AssetBundles.WasDownloaded";
    static constexpr const char* kShippedDirectory = "bundles";
    static constexpr const char* kBusyError = "BundleLoader: a download is under way";
    static constexpr const char* kEmptyListError = "BundleLoader: no bundles to download";
    static constexpr const char* kNoManifestError = "BundleLoader: the bundle manifest could not be loaded";

    BundleLoader();

    // ServiceLocator's BundleLoader; throws when none is registered.
    static BundleLoader& get_Instance();
    bool get_IsInitialized() const { return initialized_; }
    bool get_WasDownloaded() const { return wasDownloaded_.get_Value(); }

    void Initialize(Callback onReady, Callback onAlreadyDownloaded, ErrorCallback onError,
                    ProgressCallback onBundleStarted, ProgressCallback onBundleLoaded);
    void InitializeRemote(std::string url, Callback onReady, ErrorCallback onError,
                          ProgressCallback onBundleStarted, ProgressCallback onBundleLoaded);
    static std::vector<std::string> GetAllBundleNames();
    void LoadBundles(const std::vector<std::string>& names, Callback onDone, ErrorCallback onError);
    static void LoadScene(platform::Behaviour& owner, std::string bundleName, std::string sceneName,
                          bool additive, Callback onDone);

    bool get_IsLoading() const { return loading_; }

    // Loads one asset of a bundle (with its sub-assets when asked) on this component and hands it to
    // the callback, null when the load failed or the asset is of another type. The coroutine is
    // answered so that a caller can dispose it; the callback then never runs. std::invalid_argument
    // without a callback.
    template <class T>
    std::shared_ptr<AssetLoadCoroutine<T>> LoadAssetAsync(
        std::string bundleName, std::string assetName, std::function<void(const platform::Ref<T>&)> onLoaded,
        bool withSubAssets = false) {
        typename AssetLoadCoroutine<T>::Callback handOver;
        if (onLoaded) {
            handOver = [onLoaded =
                            std::move(onLoaded)](const std::shared_ptr<AssetLoadOperation>& operation) {
                onLoaded(operation ? operation->GetAsset<T>() : platform::Ref<T>());
            };
        }
        return AssetLoadCoroutine<T>::Start(*this, std::move(bundleName), std::move(assetName),
                                            std::move(handOver), withSubAssets);
    }

private:
    void reset(ProgressCallback onBundleStarted, ProgressCallback onBundleLoaded);
    platform::Routine InitializeRoutine(Callback onReady, ErrorCallback onError);
    platform::Routine BatchRoutine(Callback onDone, ErrorCallback onError);
    platform::Routine BundleRoutine(std::string name, std::function<void()> onSuccess,
                                    std::function<void(const std::string&)> onFailure);

    std::string remoteUrl_;
    int totalCount_ = 0;
    std::deque<std::string> pending_;
    bool initialized_ = false;
    bool loading_ = false;
    ProgressCallback onBundleStarted_;
    ProgressCallback onBundleLoaded_;
    PrefsValue<bool> wasDownloaded_;
};
