/*
 * Polls the manager for the bundle until it is there or an error text appears; either one ends the
 * work.
 */
#include "game/data/bundle_only_load.h"

#include "game/data/asset_bundle_loader.h"
#include "platform/core/debug.h"

bool BundleOnlyLoad::Update() {
    if (loaded_) return false;
    if (!AssetBundleLoader::GetLoadedBundle(bundleName_, error_)) return error_.empty();
    loaded_ = true;
    return false;
}

bool BundleOnlyLoad::IsDone() {
    if (!error_.empty()) {
        // IsDone may be asked repeatedly, so the error is logged only the first time.
        if (!errorLogged_) {
            errorLogged_ = true;
            platform::Debug::LogError(error_);
        }
        return true;
    }
    return loaded_;
}
