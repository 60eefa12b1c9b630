#pragma once
// The callback of a runtime-permission request: the device's permission service calls one of the two
// handlers with the permission's name. Both do nothing here; receivers override them.
#include <string>

namespace platform::kits {

class PermissionCallbackBase {
public:
    // The device-side interface these callbacks stand for.
    static constexpr const char* kCallbackInterface = "com.fighters.platform.PermissionCallbacks";

    virtual ~PermissionCallbackBase() = default;
    virtual void OnGranted(const std::string& permission) { (void)permission; }
    virtual void OnDenied(const std::string& permission) { (void)permission; }
};

}  // namespace platform::kits
