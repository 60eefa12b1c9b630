#pragma once

// A coroutine that loads one asset of type T from an asset bundle (optionally with its sub-assets) and
// hands the finished load operation to a callback (see AssetLoadCoroutineBase).

#include <memory>
#include <string>
#include <utility>

#include "game/data/asset_load_coroutine_base.h"
#include "platform/core/behaviour.h"
#include "platform/core/object.h"

template <class T>
class AssetLoadCoroutine : public AssetLoadCoroutineBase {
public:
    // Loads through the asset-bundle loader, the plain or the sub-asset form.
    AssetLoadCoroutine(platform::Ref<platform::Behaviour> host, std::string bundleName, std::string assetName,
                       Callback callback, bool withSubAssets = false)
        : AssetLoadCoroutine(std::move(host), std::move(bundleName), std::move(assetName),
                             std::move(callback), BundleLoader(withSubAssets)) {}
    AssetLoadCoroutine(platform::Ref<platform::Behaviour> host, std::string bundleName, std::string assetName,
                       Callback callback, Loader loader)
        : AssetLoadCoroutineBase(std::move(host), std::move(bundleName), std::move(assetName),
                                 std::move(callback), std::move(loader), typeid(T)) {}

    // Starts a load on the host: the host runs this coroutine, which runs the load nested. `how` is
    // the sub-asset flag or a loader, as for the constructors.
    template <class... How>
    static std::shared_ptr<AssetLoadCoroutine> Start(platform::Behaviour& host, std::string bundleName,
                                                     std::string assetName, Callback callback, How&&... how) {
        auto coroutine = std::make_shared<AssetLoadCoroutine>(platform::Ref<platform::Behaviour>(&host),
                                                              std::move(bundleName), std::move(assetName),
                                                              std::move(callback), std::forward<How>(how)...);
        Run(host, coroutine);
        return coroutine;
    }
};
