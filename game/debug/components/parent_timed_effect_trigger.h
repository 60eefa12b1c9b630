#pragma once
// Fires the nearest timed effect above its object when it starts, and again on every later enable, so
// a pooled effect plays each time it is shown.
#include "platform/core/behaviour.h"

class TimedEffectScript;

namespace platform {
class Transform;
}

class ParentTimedEffectTrigger : public platform::Behaviour {
public:
    // From the parent up (the own object is not searched); none when no ancestor has one.
    void FindInParents(const platform::Transform& from);
    TimedEffectScript* effect() const { return effect_; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Fire();

    TimedEffectScript* effect_ = nullptr;
    bool started_ = false;
};
