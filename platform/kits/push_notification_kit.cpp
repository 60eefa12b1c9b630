/*
 * Keeps the push kit in use as a bare pointer, so replacing a kit does not destroy it.
 */
#include "platform/kits/push_notification_kit.h"

namespace platform::kits {

namespace {
PushNotificationKit* current = nullptr;
}

PushNotificationKit* PushNotificationKit::Current() {
    return current;
}
void PushNotificationKit::SetCurrent(PushNotificationKit* kit) {
    current = kit;
}

}  // namespace platform::kits
