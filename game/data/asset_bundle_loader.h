#pragma once

// The asset loads that the rest of the game asks of the asset-bundle manager: one asset of a bundle,
// or one with its sub-assets, as an operation a coroutine waits for. Until bundles are built, both
// load the resource "<bundle>/<asset>" of the application's resources, so callers already go through
// the shape they will keep.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "game/data/asset_load_operation.h"

class AssetBundleLoader {
public:
    AssetBundleLoader() = delete;

    // Never none: an asset that cannot be loaded finishes with no asset.
    static std::shared_ptr<AssetLoadOperation> LoadAssetAsync(std::string_view bundleName,
                                                              std::string_view assetName,
                                                              const std::type_info& assetType);
    static std::shared_ptr<AssetLoadOperation> LoadAssetWithSubAssetsAsync(std::string_view bundleName,
                                                                           std::string_view assetName,
                                                                           const std::type_info& assetType);

    static std::string ResourcePathOf(std::string_view bundleName, std::string_view assetName);

private:
    static std::shared_ptr<AssetLoadOperation> Load(std::string_view bundleName, std::string_view assetName,
                                                    const std::type_info& assetType, std::string_view what);
};
