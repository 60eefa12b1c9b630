#pragma once
// The player-info values the boot flow and the loaders read, and the load that fetches them.
#include <functional>
#include <string>

#include "game/data/api_error.h"
#include "game/framework/service_locator.h"

class IPlayerInfoService : public virtual Service {
public:
    virtual std::string TestName() const = 0;
    virtual std::string TestGroup() const = 0;
    virtual std::string MetadataFile() const = 0;
    virtual std::string MetadataBase() const = 0;
    virtual std::string AssetBaseUrl() const = 0;
    virtual std::string ServerEnvName() const = 0;
    virtual std::string CatalogVersion() const = 0;
    virtual std::string StoreVersion() const = 0;
    virtual void Load(std::function<void()> onSuccess, ApiErrorCallback onError, RetryPolicy retry) = 0;
};
