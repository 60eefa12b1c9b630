#pragma once
// Switches the battle bridge's per-frame work on and off; switching off also restarts its counter.
#include "platform/core/behaviour.h"

class BattleBridgeToggle : public platform::Behaviour {
public:
    void Enable() { on_ = true; }
    void Disable() {
        on_ = false;
        counter_ = 0;
    }
    bool on() const { return on_; }
    int counter() const { return counter_; }
    void setCounter(int counter) { counter_ = counter; }

private:
    bool on_ = false;
    int counter_ = 0;
};
