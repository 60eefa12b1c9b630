#pragma once

// The companion of a button that acts on a panel by name when the button is clicked.

#include <functional>
#include <string>

#include "game/framework/base_behaviour.h"

class ViewOpener : public BaseBehaviour {
public:
    static constexpr int kShow = 0;
    static constexpr int kToggle = 1;
    static constexpr int kRaiseEvent = 2;

    int Mode = kShow;
    std::string ViewName;
    bool HideOthers = false;
    bool OnlyIfInactive = false;
    std::function<void()> OnExecute;

    // False for an unknown mode.
    bool Execute();
};
