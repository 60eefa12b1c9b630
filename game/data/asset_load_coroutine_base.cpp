/*
 * Runs one asset load as a small state machine: the first MoveNext starts the operation, later
 * ones wait for it, and the step that finds it finished calls the callback. The load is driven by
 * a nested coroutine on the host or, failing that, by MoveNext itself.
 */
#include "game/data/asset_load_coroutine_base.h"

#include <stdexcept>
#include <utility>

#include "game/data/asset_bundle_loader.h"

namespace {

// Taking the shared_ptr by value keeps the coroutine object alive for as long as the host holds
// this routine.
platform::Routine Drive(std::shared_ptr<AssetLoadCoroutineBase> coroutine) {
    co_await *coroutine;
}

// The flag is shared, so setting it stays valid even if the object that started the load is
// already gone.
platform::Routine RunNested(std::shared_ptr<AssetLoadOperation> operation, std::shared_ptr<bool> done) {
    co_await *operation;
    *done = true;
}

}  // namespace

AssetLoadCoroutineBase::AssetLoadCoroutineBase(platform::Ref<platform::Behaviour> host,
                                               std::string bundleName, std::string assetName,
                                               Callback callback, Loader loader,
                                               const std::type_info& assetType)
    : bundleName_(std::move(bundleName)),
      assetName_(std::move(assetName)),
      callback_(std::move(callback)),
      host_(std::move(host)),
      loader_(std::move(loader)),
      assetType_(assetType) {
    // The parameters have been moved from by now, so the checks read the members.
    if (!callback_) throw std::invalid_argument("AssetLoadCoroutine: a callback is required");
    if (!loader_) throw std::invalid_argument("AssetLoadCoroutine: a loader is required");
}

AssetLoadCoroutineBase::Loader AssetLoadCoroutineBase::BundleLoader(bool withSubAssets) {
    return withSubAssets ? Loader(&AssetBundleLoader::LoadAssetWithSubAssetsAsync)
                         : Loader(&AssetBundleLoader::LoadAssetAsync);
}

void AssetLoadCoroutineBase::Run(platform::Behaviour& host,
                                 std::shared_ptr<AssetLoadCoroutineBase> coroutine) {
    host.StartCoroutine(Drive(std::move(coroutine)));
}

bool AssetLoadCoroutineBase::MoveNext() {
    switch (state_) {
        case kStart:
            return Begin();
        case kWaiting:
            return Wait();
        default:
            return false;
    }
}

void AssetLoadCoroutineBase::Dispose() {
    disposed_ = true;
    state_ = kFinished;
}

void AssetLoadCoroutineBase::Reset() const {
    throw std::logic_error("AssetLoadCoroutine: Reset is not supported");
}

bool AssetLoadCoroutineBase::Begin() {
    operation_ = loader_(bundleName_, assetName_, assetType_);
    // A loader may answer null; the callback then gets nullptr within this first step.
    if (!operation_) {
        state_ = kFinished;
        callback_(nullptr);
        return false;
    }
    platform::Behaviour* host = host_.get();
    // With no host or an inactive one, nestedDone_ stays null, which tells Wait to step the
    // operation.
    if (host && host->gameObject().activeInHierarchy()) {
        nestedDone_ = std::make_shared<bool>(false);
        current_ = host->StartCoroutine(RunNested(operation_, nestedDone_));
    }
    // Dispose may have been called while the load was being started; writing kWaiting then would
    // revive a finished coroutine.
    if (!disposed_) state_ = kWaiting;
    return true;
}

bool AssetLoadCoroutineBase::Wait() {
    // Without a host to run it, the load is stepped from here.
    const bool loading = nestedDone_ ? !*nestedDone_ : operation_->MoveNext();
    if (loading) return true;
    // The state is set before the callback, so a MoveNext made from inside it returns false
    // instead of calling back twice.
    state_ = kFinished;
    callback_(operation_);
    return false;
}
