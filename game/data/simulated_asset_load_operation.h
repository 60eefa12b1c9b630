#pragma once

// Loading an asset without bundles (development runs): the asset is there from the start.

#include "game/data/asset_load_operation.h"

class SimulatedAssetLoadOperation : public AssetLoadOperation {
public:
    explicit SimulatedAssetLoadOperation(platform::Ref<platform::Object> asset) : asset_(std::move(asset)) {}

    bool MoveNext() override { return false; }

protected:
    platform::Object* loadedAsset() const override { return asset_.get(); }

private:
    platform::Ref<platform::Object> asset_;
};
