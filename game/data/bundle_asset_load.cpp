/*
 * Turns a bundle that may still be loading into one asset request. Update polls for the bundle and
 * starts the request; from then on IsDone follows the request, or before that the error text.
 */
#include "game/data/bundle_asset_load.h"

#include "game/data/asset_bundle_loader.h"
#include "platform/core/debug.h"

BundleAssetLoad::BundleAssetLoad(std::string bundleName, std::string assetName,
                                 const std::type_info& assetType, bool withSubAssets)
    : bundleName_(std::move(bundleName)),
      assetName_(std::move(assetName)),
      assetType_(assetType),
      withSubAssets_(withSubAssets) {}

bool BundleAssetLoad::Update() {
    if (request_) return false;
    const auto loaded = AssetBundleLoader::GetLoadedBundle(bundleName_, error_);
    // True keeps the operation in the pump: no bundle and no error means keep waiting, while an
    // error text ends the polling.
    if (!loaded) return error_.empty();
    request_ = withSubAssets_ ? loaded->bundle->LoadAssetWithSubAssetsAsync(assetName_, assetType_)
                              : loaded->bundle->LoadAssetAsync(assetName_, assetType_);
    return false;
}

bool BundleAssetLoad::IsDone() {
    if (request_) return request_->isDone();
    if (error_.empty()) return false;
    // IsDone may be polled many times, so the flag limits the error to one log entry; loads with
    // sub-assets leave it unlogged here.
    if (!withSubAssets_ && !errorLogged_) {
        errorLogged_ = true;
        platform::Debug::LogError(error_);
    }
    return true;
}

platform::Object* BundleAssetLoad::loadedAsset() const {
    return request_ && request_->isDone() ? request_->asset() : nullptr;
}

std::vector<platform::Object*> BundleAssetLoad::loadedAssets() const {
    if (!request_ || !request_->isDone()) return {};
    return withSubAssets_ ? request_->allAssets() : AssetLoadOperation::loadedAssets();
}
