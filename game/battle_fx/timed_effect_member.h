#pragma once
// A member of a timed effect: registers itself with the nearest container among its ancestors, hidden
// until its delay or visible, and optionally turns to where the container's trigger points.
#include "game/battle_fx/timed_effect_script.h"
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class TimedEffectMember : public BaseBehaviour {
public:
    bool HiddenAtStart = false;
    float Delay = 0.0f;
    bool FollowTrigger = false;

    const platform::Ref<TimedEffectScript>& container() const { return container_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FindContainer();
    void OnTriggered(TimedEffectScript& sender, const TimedEffectEventArgs& args);

    platform::Ref<TimedEffectScript> container_;
};
