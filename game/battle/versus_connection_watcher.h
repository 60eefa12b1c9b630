#pragma once
// Leaves the versus link, and removes its own object, in the first frame the link is down.
#include "platform/core/behaviour.h"

class VersusConnectionWatcher : public platform::Behaviour {
protected:
    void Update() override;

private:
    bool done_ = false;
};
