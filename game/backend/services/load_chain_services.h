#pragma once
// The game services the API service's start-up reaches, registered in the order the boot registers
// them: the scene services as components of the host object, the plain ones held by the locator.
#include <memory>

#include "platform/core/game_object.h"

class ApiService;

class LoadChainServices {
public:
    LoadChainServices() = delete;

    // Answers the registered API service, not yet initialised.
    static std::shared_ptr<ApiService> Register(platform::GameObject& host);
};
