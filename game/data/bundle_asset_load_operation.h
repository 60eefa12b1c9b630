#pragma once

// Loading an asset out of an asset bundle: the bundle's asset request, done once its operation is.

#include <memory>

#include "game/data/asset_load_operation.h"

struct AssetBundleRequest {
    platform::AsyncOperation operation = platform::AsyncOperation::Pending();
    platform::Ref<platform::Object> asset;
};

class BundleAssetLoadOperation : public AssetLoadOperation {
public:
    // The request arrives once the bundle is open.
    void SetRequest(std::shared_ptr<AssetBundleRequest> request) { request_ = std::move(request); }

    bool MoveNext() override { return !request_ || !request_->operation.isDone(); }

protected:
    platform::Object* loadedAsset() const override {
        if (!request_ || !request_->operation.isDone()) return nullptr;
        return request_->asset.get();
    }

private:
    std::shared_ptr<AssetBundleRequest> request_;
};
