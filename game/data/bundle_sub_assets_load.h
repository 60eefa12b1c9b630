#pragma once

// An asset of a bundle with its sub-assets (a sprite sheet and its sprites); its error is not logged.

#include "game/data/bundle_asset_load.h"

class BundleSubAssetsLoad : public BundleAssetLoad {
public:
    BundleSubAssetsLoad(std::string bundleName, std::string assetName, const std::type_info& assetType)
        : BundleAssetLoad(std::move(bundleName), std::move(assetName), assetType, true) {}
};
