/*
 * Asks the device's permission kit whether notifications are allowed, answering false when there
 * is no kit, and passes requests on to AndroidPermissions.
 */
#include "game/ui/permission_request.h"

#include "game/backend/misc/android_permissions.h"
#include "platform/kits/permission_kit.h"

bool PermissionRequest::HasPermission() {
    const platform::kits::PermissionKit* const kit = platform::kits::PermissionKit::Current();
    return kit && kit->HasPermission(kPermission);
}

void PermissionRequest::Request(std::function<void(bool granted)> callback) {
    AndroidPermissions::Request(kPermission, std::move(callback));
}
