#pragma once
// The stage's animations, started when the fighters exist and stopped when the scene closes. A least
// form until the battle presentation lands.
#include "platform/core/behaviour.h"

class StageAnimationObject : public platform::Behaviour {
public:
    void StartAll() { running_ = true; }
    void StopAll() { running_ = false; }
    bool get_Running() const { return running_; }

private:
    bool running_ = false;
};
