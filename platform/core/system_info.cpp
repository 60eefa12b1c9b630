#include "platform/core/system_info.h"

#include <cstdio>
#include <random>

namespace platform {

SystemInfoValues& SystemInfo::current() {
    static SystemInfoValues values;
    return values;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    SystemInfoValues& values = current();
    if (values.deviceUniqueIdentifier.empty() && values.makeDeviceIdentifier) {
        std::random_device seed;
        char text[33];
        std::snprintf(text, sizeof text, "%08x%08x%08x%08x", seed(), seed(), seed(), seed());
        values.deviceUniqueIdentifier = text;
    }
    return values.deviceUniqueIdentifier;
}

}  // namespace platform
