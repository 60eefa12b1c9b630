/*
 * Waits in Update for the bundle, then starts the scene load once. IsDone follows the scene
 * manager's request, or ends the wait when an error was recorded.
 */
#include "game/data/bundle_scene_load.h"

#include "game/data/asset_bundle_loader.h"
#include "platform/core/debug.h"

BundleSceneLoad::BundleSceneLoad(std::string bundleName, std::string sceneName, bool additive)
    : bundleName_(std::move(bundleName)),
      sceneName_(std::move(sceneName)),
      mode_(additive ? platform::LoadSceneMode::Additive : platform::LoadSceneMode::Single) {}

bool BundleSceneLoad::Update() {
    if (request_) return false;
    const auto loaded = AssetBundleLoader::GetLoadedBundle(bundleName_, error_);
    // No bundle and no error means it is still loading, so true asks for another update.
    if (!loaded) return error_.empty();
    if (!loaded->bundle->Contains(sceneName_)) {
        error_ = "bundle " + bundleName_ + " holds no scene " + sceneName_;
        return false;
    }
    request_ = platform::SceneManager::LoadSceneAsync(sceneName_, mode_);
    return false;
}

bool BundleSceneLoad::IsDone() {
    // Update has no more work once the request exists; the scene may still be loading until this
    // turns true.
    if (request_) return request_->isDone();
    if (error_.empty()) return false;
    if (!errorLogged_) {
        errorLogged_ = true;
        platform::Debug::LogError(error_);
    }
    return true;
}
