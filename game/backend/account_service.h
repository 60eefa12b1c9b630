#pragma once

// The account interface: the signed-in player's identity. The backend registers its implementation in
// the service locator under this interface.

#include <string>

#include "game/framework/service_locator.h"

class AccountService : public Service {
public:
    // The signed-in player's identifier (the player id analytics records carry).
    virtual std::string get_PlayerId() const = 0;
};
