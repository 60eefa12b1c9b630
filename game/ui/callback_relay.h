#pragma once
// Two optional callbacks that scene events (buttons, animation events) can fire by name.
#include <functional>

#include "game/framework/base_behaviour.h"

class CallbackRelay : public BaseBehaviour {
public:
    std::function<void()> First;
    std::function<void()> Second;

    void InvokeFirst() const {
        if (First) First();
    }
    void InvokeSecond() const {
        if (Second) Second();
    }
};
