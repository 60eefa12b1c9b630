#pragma once
// The device's push-notification services: permission to notify, and the token the push service gave
// this device (none until it arrives).
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::kits {

enum NotificationType : int { kAlert = 1, kBadge = 2, kSound = 4 };

class PushNotificationKit {
public:
    virtual ~PushNotificationKit() = default;
    virtual void RegisterForNotifications(int types, bool registerForRemote) = 0;
    virtual std::optional<std::vector<std::uint8_t>> DeviceToken() const = 0;

    // The kit in use; null until one is installed.
    static PushNotificationKit* Current();
    static void SetCurrent(PushNotificationKit* kit);
};

}  // namespace platform::kits
