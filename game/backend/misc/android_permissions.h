#pragma once
// Asks for a runtime permission through the device's permission kit: a granted one answers true at once;
// otherwise the kit asks the user and a PermissionResultProxy hands on the answer. Without a kit the
// permission counts as denied.
#include <functional>
#include <string>

class AndroidPermissions {
public:
    static void Request(const std::string& permission, std::function<void(bool granted)> callback);
};
