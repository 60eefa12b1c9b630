#pragma once
// The one runtime permission the game asks for (notifications), over the device's permission kit.
#include <functional>

class PermissionRequest {
public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    static bool HasPermission();
    // Granted already: the callback runs at once with true; otherwise with the user's answer.
    static void Request(std::function<void(bool granted)> callback);
};
