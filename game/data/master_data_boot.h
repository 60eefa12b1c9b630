#pragma once

// The boot's master-data step: configures the master-data loader of the boot object, registers it and
// starts the load, from the built-in tables in the environment that ships them, else from the
// downloaded ones.

#include <string>

#include "platform/core/object.h"

class AppSettings;
class MasterDataLoader;

namespace platform {
class GameObject;
}

class MasterDataBoot {
public:
    MasterDataBoot() = delete;

    // The application environment whose builds read the built-in tables.
    static constexpr const char* kBuiltInEnvironment = "local";
    // The boot waits less for a table download than other requests do.
    static constexpr int kLoadTimeoutSeconds = 6;

    // The metadata address is the settings' own when they name a metadata version, else the default.
    static platform::Ref<MasterDataLoader> Start(platform::GameObject& host, const AppSettings& settings,
                                                 std::string sourceAddress,
                                                 std::string defaultMetadataAddress);
    // The second start path: the built-in tables only.
    static platform::Ref<MasterDataLoader> StartBuiltIn(platform::GameObject& host);
};
