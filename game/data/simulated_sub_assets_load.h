#pragma once

// Loading an asset with its sub-assets without bundles (development runs): the objects are there
// from the start.

#include <vector>

#include "game/data/asset_load_operation.h"

class SimulatedSubAssetsLoad : public AssetLoadOperation {
public:
    explicit SimulatedSubAssetsLoad(std::vector<platform::Ref<platform::Object>> assets)
        : assets_(std::move(assets)) {}

    bool MoveNext() override { return false; }

protected:
    platform::Object* loadedAsset() const override {
        return assets_.empty() ? nullptr : assets_.front().get();
    }
    std::vector<platform::Object*> loadedAssets() const override {
        std::vector<platform::Object*> all;
        for (const auto& asset : assets_)
            if (asset) all.push_back(asset.get());
        return all;
    }

private:
    std::vector<platform::Ref<platform::Object>> assets_;
};
