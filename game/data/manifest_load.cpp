/*
 * Runs the base load on each Update and passes the manifest to AssetBundleLoader once, on the
 * first Update that finds the request done.
 */
#include "game/data/manifest_load.h"

#include "game/data/asset_bundle_loader.h"
#include "platform/core/bundle_manifest.h"

ManifestLoad::ManifestLoad(std::string bundleName)
    : BundleAssetLoad(std::move(bundleName), kAssetName, typeid(platform::BundleManifest)) {}

bool ManifestLoad::Update() {
    BundleAssetLoad::Update();
    if (request_ && request_->isDone()) {
        if (!delivered_) {
            delivered_ = true;
            AssetBundleLoader::SetManifest(GetAsset<platform::BundleManifest>().get());
        }
        return false;
    }
    // True means the load is still waiting; a recorded error gives false, as completion does.
    return error_.empty();
}
