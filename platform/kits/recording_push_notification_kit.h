#pragma once
// The push kit of this machine: records every registration; the token is whatever was last set (a test
// may set it at any frame).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kits/push_notification_kit.h"

namespace platform::kits {

class RecordingPushNotificationKit final : public PushNotificationKit {
public:
    struct Registration {
        int types;
        bool remote;
    };

    void RegisterForNotifications(int types, bool registerForRemote) override {
        registrations_.push_back({types, registerForRemote});
    }
    std::optional<std::vector<std::uint8_t>> DeviceToken() const override { return token_; }

    void SetDeviceToken(std::optional<std::vector<std::uint8_t>> token) { token_ = std::move(token); }
    const std::vector<Registration>& Registrations() const { return registrations_; }

private:
    std::vector<Registration> registrations_;
    std::optional<std::vector<std::uint8_t>> token_;
};

}  // namespace platform::kits
