#pragma once
// Receives the answer to one runtime-permission request and hands the caller true or false.
#include <functional>
#include <string>

#include "platform/kits/permission_callback_base.h"

class PermissionResultProxy : public platform::kits::PermissionCallbackBase {
public:
    using ResultCallback = std::function<void(bool granted)>;
    static constexpr const char* kDeniedFormat = "Permission denied: {0}";

    explicit PermissionResultProxy(ResultCallback callback) : callback_(std::move(callback)) {}

    void OnGranted(const std::string& permission) override;
    void OnDenied(const std::string& permission) override;

private:
    ResultCallback callback_;
};
