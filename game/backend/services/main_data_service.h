#pragma once

// The player's account-level data. Only the display name so far: the online-match profile reads it.

#include <string>

#include "game/framework/base_behaviour.h"
#include "game/framework/observable_value.h"

class MainDataService : public BaseBehaviour {
public:
    // The display name the account service gave; empty before.
    ObservableValue<std::string>& get_Profile() { return Profile; }

    ObservableValue<std::string> Profile;
};
