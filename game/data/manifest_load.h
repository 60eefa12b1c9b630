#pragma once

// The manifest asset of the manifest bundle; once loaded it becomes the manager's manifest.

#include "game/data/bundle_asset_load.h"

class ManifestLoad : public BundleAssetLoad {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";

    explicit ManifestLoad(std::string bundleName);
    bool Update() override;

private:
    bool delivered_ = false;
};
