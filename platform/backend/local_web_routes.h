#pragma once
// The local backend's answers to the game's own web routes, on the in-process router, so a "local:"
// base URL works without a network: the authentication route hands out a fresh session key.
#include <string>

namespace platform::backend {

class LocalWebRoutes {
public:
    static void Install(const std::string& authenticatePath);
};

}  // namespace platform::backend
