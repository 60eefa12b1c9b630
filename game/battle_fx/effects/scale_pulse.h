#pragma once
// Scales its object along a quarter sine wave of the period: up from nothing to the maximum times its
// base scale (mode 0), down from the maximum (mode 1, and mode 5 once its effect is triggered). The
// source is the nearest ancestor's TimedEffectScript; enabling it again replays the pulse.
#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/core/type_registry.h"
#include "platform/math/vector3.h"

class ScalePulse : public BaseBehaviour {
public:
    static void RegisterType(platform::TypeRegistry& registry);

    int mode = 0;
    float period = 1.0f;
    float maximum = 2.0f;

    bool get_Pulsing() const { return pulsing_; }
    void Step();

protected:
    void Start() override;
    void OnActivated() override;
    void Update() override { Step(); }
    void OnDestroy() override;

private:
    void OnTriggered(TimedEffectScript& source, const TimedEffectEventArgs& args);
    void Reset();

    platform::Vector3 baseScale_ = platform::Vector3::one();
    float startTime_ = 0.0f;
    float lastSine_ = 0.0f;
    bool restartClock_ = true;
    bool pulsing_ = true;
    platform::Ref<TimedEffectScript> source_;
    bool initialised_ = false;
    bool triggered_ = false;
};
