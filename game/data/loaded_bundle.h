#pragma once

// A bundle in memory with its reference count (1 when made; the manager changes it).

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/asset_bundle.h"

class LoadedBundle {
public:
    explicit LoadedBundle(std::shared_ptr<platform::AssetBundle> bundle) : bundle(std::move(bundle)) {}

    // Unloads the bundle, keeping the objects already loaded from it, then tells the listeners.
    void Unload();
    void AddUnloaded(std::function<void()> handler) { unloaded_.push_back(std::move(handler)); }

    std::shared_ptr<platform::AssetBundle> bundle;
    int referenceCount = 1;

private:
    std::vector<std::function<void()>> unloaded_;
};
