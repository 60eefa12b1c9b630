#pragma once
// The player's profile name as the server's main data has it. The main data service implements it.
#include <string>

#include "game/framework/observable_value.h"

class IProfileSource {
public:
    virtual ~IProfileSource() = default;
    virtual ObservableValue<std::string>& get_Profile() = 0;
};
