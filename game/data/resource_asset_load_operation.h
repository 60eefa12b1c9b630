#pragma once

// Loading an asset from the application's resources, answered on a later frame: what the bundle loader
// hands out while there are no asset bundles.

#include <string_view>
#include <typeinfo>

#include "game/data/asset_load_operation.h"
#include "platform/core/resource_request.h"
#include "platform/core/resources.h"

class ResourceAssetLoadOperation : public AssetLoadOperation {
public:
    ResourceAssetLoadOperation(std::string_view path, const std::type_info& type)
        : request_(platform::Resources::LoadAsync(path, type)) {}

    bool MoveNext() override { return !request_.isDone(); }
    const std::string& Path() const { return request_.path(); }

protected:
    platform::Object* loadedAsset() const override { return request_.asset(); }

private:
    platform::ResourceRequest request_;
};
