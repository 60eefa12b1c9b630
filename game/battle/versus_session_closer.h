#pragma once
// Leaves a versus session's screen once: resets the client's screen state and removes its own object.
#include "platform/core/behaviour.h"

class VersusSessionCloser : public platform::Behaviour {
public:
    void Close();

private:
    bool closed_ = false;
};
