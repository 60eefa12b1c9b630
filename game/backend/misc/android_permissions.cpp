/*
 * Answers a permission request either at once through the callback or later through a proxy given
 * to the kit.
 */
#include "game/backend/misc/android_permissions.h"

#include <memory>

#include "game/backend/misc/permission_result_proxy.h"
#include "game/framework/debug_log.h"
#include "platform/kits/permission_kit.h"

void AndroidPermissions::Request(const std::string& permission, std::function<void(bool granted)> callback) {
    platform::kits::PermissionKit* kit = platform::kits::PermissionKit::Current();
    if (!kit) {
        DebugLog::LogError("AndroidPermissions: no permission kit, {0} is not granted", permission);
        if (callback) callback(false);
        return;
    }
    if (kit->HasPermission(permission)) {
        if (callback) callback(true);
        return;
    }
    // The callback moves into a shared proxy because the user's answer can come after this
    // function has returned.
    kit->RequestPermission(permission, std::make_shared<PermissionResultProxy>(std::move(callback)));
}
