/*
 * Keeps the permission kit in use; the installer owns it and passes null to uninstall.
 */
#include "platform/kits/permission_kit.h"

namespace platform::kits {

namespace {
PermissionKit* current = nullptr;
}  // namespace

PermissionKit* PermissionKit::Current() {
    return current;
}
void PermissionKit::SetCurrent(PermissionKit* kit) {
    current = kit;
}

}  // namespace platform::kits
