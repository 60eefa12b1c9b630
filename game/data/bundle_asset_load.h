#pragma once

// One asset of a bundle: waits in the pump until the manager has the bundle (and its dependencies),
// then starts the bundle's asset request and leaves the pump. A bundle that failed makes it done
// through its error, and it leaves the pump then too.

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/asset_load_operation.h"
#include "platform/core/asset_bundle.h"

class BundleAssetLoad : public AssetLoadOperation {
public:
    BundleAssetLoad(std::string bundleName, std::string assetName, const std::type_info& assetType)
        : BundleAssetLoad(std::move(bundleName), std::move(assetName), assetType, false) {}

    bool Update() override;
    bool IsDone() override;
    bool MoveNext() override { return !IsDone(); }

    const std::string& BundleName() const { return bundleName_; }
    const std::string& AssetName() const { return assetName_; }
    const std::string& Error() const { return error_; }
    bool HasRequest() const { return request_.has_value(); }

protected:
    BundleAssetLoad(std::string bundleName, std::string assetName, const std::type_info& assetType,
                    bool withSubAssets);

    platform::Object* loadedAsset() const override;
    std::vector<platform::Object*> loadedAssets() const override;

    std::string bundleName_;
    std::string assetName_;
    std::string error_;
    const std::type_info& assetType_;
    std::optional<platform::AssetBundleRequest> request_;

private:
    bool withSubAssets_;
    bool errorLogged_ = false;
};
