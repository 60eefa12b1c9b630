#include "game/data/asset_bundle_loader.h"

#include "game/data/resource_asset_load_operation.h"
#include "game/framework/debug_log.h"

std::string AssetBundleLoader::ResourcePathOf(std::string_view bundleName, std::string_view assetName) {
    std::string path(bundleName);
    if (!path.empty() && !assetName.empty()) path += '/';
    path += assetName;
    return path;
}

std::shared_ptr<AssetLoadOperation> AssetBundleLoader::LoadAssetAsync(std::string_view bundleName,
                                                                      std::string_view assetName,
                                                                      const std::type_info& assetType) {
    return Load(bundleName, assetName, assetType, "");
}

std::shared_ptr<AssetLoadOperation> AssetBundleLoader::LoadAssetWithSubAssetsAsync(
    std::string_view bundleName, std::string_view assetName, const std::type_info& assetType) {
    return Load(bundleName, assetName, assetType, " with its sub-assets");
}

std::shared_ptr<AssetLoadOperation> AssetBundleLoader::Load(std::string_view bundleName,
                                                            std::string_view assetName,
                                                            const std::type_info& assetType,
                                                            std::string_view what) {
    DebugLog::Log("AssetBundleLoader: loading " + std::string(assetName) + std::string(what) + " from " +
                  std::string(bundleName));
    // The resources refuse paths that leave their root, so a hostile name loads nothing.
    return std::make_shared<ResourceAssetLoadOperation>(ResourcePathOf(bundleName, assetName), assetType);
}
