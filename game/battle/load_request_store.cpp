/*
 * Files assets and scene names in two maps that share one handle sequence, so within a store a
 * handle alone tells Release which kind it holds.
 */
#include "game/battle/load_request_store.h"

#include <limits>
#include <utility>

#include "platform/core/scene_manager.h"

int32_t LoadRequestStore::HandleCounter = 0;

int32_t LoadRequestStore::NextHandle() {
    for (;;) {
        const int32_t handle = HandleCounter;
        // The step after 2147483647 is 0, because adding one would overflow. With the counter at 5
        // and 5 still filed, the loop passes over it and returns 6.
        HandleCounter = handle == std::numeric_limits<int32_t>::max() ? 0 : handle + 1;
        if (!assets_.contains(handle) && !scenes_.contains(handle)) return handle;
    }
}

int32_t LoadRequestStore::AddAsset(const platform::Ref<platform::Object>& asset) {
    const int32_t handle = NextHandle();
    assets_.emplace(handle, asset);
    return handle;
}

int32_t LoadRequestStore::AddScene(std::string sceneName) {
    const int32_t handle = NextHandle();
    scenes_.emplace(handle, std::move(sceneName));
    return handle;
}

platform::Ref<platform::Object> LoadRequestStore::GetAsset(int32_t handle) const {
    const auto it = assets_.find(handle);
    return it == assets_.end() ? platform::Ref<platform::Object>() : it->second;
}

void LoadRequestStore::Release(int32_t handle) {
    if (assets_.erase(handle) > 0) return;
    const auto scene = scenes_.find(handle);
    if (scene == scenes_.end()) return;
    // Moved out first, because erasing the entry destroys the string stored in it.
    const std::string name = std::move(scene->second);
    scenes_.erase(scene);
    platform::SceneManager::UnloadSceneAsync(name);
}
