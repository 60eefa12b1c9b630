#pragma once
// For a scene started on its own (a test stage): opens the save store and registers the flow-step
// ticker from its own object, as the boot sequence would. A store that cannot open is logged and the
// start-up goes on.
#include "platform/core/behaviour.h"

namespace platform {
class TypeRegistry;
}

class SaveStoreBootstrap : public platform::Behaviour {
public:
    static constexpr const char* kOpenFailed = "SaveStoreBootstrap: the save store did not open: ";

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Awake() override;
};
