#pragma once
// Configures and starts the install-attribution kit once, when its start-up object starts: makes the
// callback object the kit answers to, then the kit's seven calls in their fixed order. The developer key
// is passed to the kit only, never logged.
#include <string>

#include "platform/core/behaviour.h"

namespace platform {
class TypeRegistry;
}

class AttributionStarter : public platform::Behaviour {
public:
    static constexpr const char* kStartLine = "AttributionStarter: starting the attribution kit";
    static constexpr const char* kNoKit = "AttributionStarter: no attribution kit is installed";
#ifdef NDEBUG
    static constexpr bool kDevelopmentBuild = false;
#else
    static constexpr bool kDevelopmentBuild = true;
#endif

    // The registered starter; null when none is registered.
    static AttributionStarter* Instance();
    static void RegisterType(platform::TypeRegistry& registry);

    // The kit's verbose log carries the developer key and device identifiers: on only in development
    // builds unless set otherwise.
    bool KitDebug = kDevelopmentBuild;
    // Empty: taken from the application settings at start.
    std::string DevKey;
    std::string AppId;

    void Start() override;
};
