#pragma once

// The three hooks of one value of an EnumStateMachine; each may be empty.

#include <functional>

struct StateCallbacks {
    std::function<void()> enter;
    std::function<void()> update;
    std::function<void()> exit;
};
