#pragma once
// Asks for permission to show remote notifications and hands the device's push token to the backend,
// once per run; nothing is stored on the device.
#include <string>

#include "game/framework/base_behaviour.h"

namespace platform {
class TypeRegistry;
}

class PushNotificationRegistrar : public BaseBehaviour {
public:
    static constexpr const char* kCheckTokenMethod = "CheckToken";
    static constexpr const char* kTokenSeparator = "-";
    static constexpr const char* kAlreadyRegistered = "Push notifications: already registered";
    static constexpr const char* kNoTokenYet = "Push notifications: no device token yet";
    static constexpr const char* kTokenPrefix = "Push notifications: device token ";
    static constexpr const char* kRegistered = "Push notifications: registered";
    static constexpr const char* kRegisterFailed = "Push notifications: registration failed: ";
    static constexpr float kFirstCheckSeconds = 10.0f;
    static constexpr float kSecondCheckSeconds = 30.0f;

    static void RegisterType(platform::TypeRegistry& registry);

    // Once, when the social kit has started: asks for alert, badge and sound with remote notifications,
    // and checks for the token after 10 and after 30 seconds.
    void Begin();
    void CheckToken();
    bool get_IsRegistered() const { return isRegistered_; }

    // Two hexadecimal digits per byte, lower case, nothing between.
    static std::string TokenText(const std::vector<std::uint8_t>& token);

private:
    void OnRegistered();
    bool isRegistered_ = false;
};
