#pragma once
// The device's runtime permissions: whether one is granted, and a request that answers later through a
// callback.
#include <memory>
#include <string>

#include "platform/kits/permission_callback_base.h"

namespace platform::kits {

class PermissionKit {
public:
    virtual ~PermissionKit() = default;
    virtual bool HasPermission(const std::string& permission) const = 0;
    // The kit keeps the callback until it answers.
    virtual void RequestPermission(const std::string& permission,
                                   std::shared_ptr<PermissionCallbackBase> callback) = 0;

    // The kit in use; null until one is installed.
    static PermissionKit* Current();
    static void SetCurrent(PermissionKit* kit);
};

}  // namespace platform::kits
