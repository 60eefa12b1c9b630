/*
 * Holds one set of device values per process and fills in a random device identifier when one is
 * first asked for.
 */
#include "platform/core/system_info.h"

#include "platform/core/random_bytes.h"

namespace platform {

SystemInfoValues& SystemInfo::current() {
    static SystemInfoValues values;
    return values;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    SystemInfoValues& values = current();
    // The new identifier is stored, so later reads return the same one.
    if (values.deviceUniqueIdentifier.empty() && values.makeDeviceIdentifier) {
        values.deviceUniqueIdentifier = RandomBytes::Hex(16);
    }
    return values.deviceUniqueIdentifier;
}

}  // namespace platform
