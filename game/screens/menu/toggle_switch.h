#pragma once
// One toggle driving four behaviours: two enabled while it is on, two while it is off.
#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"

class ToggleSwitch : public BaseBehaviour {
public:
    // Read by the switch's owner (the collection list's class filter).
    int Value = 0;
    platform::Ref<platform::Toggle> Switch;
    platform::Ref<platform::Behaviour> OnBehaviourA;
    platform::Ref<platform::Behaviour> OffBehaviourA;
    platform::Ref<platform::Behaviour> OnBehaviourB;
    platform::Ref<platform::Behaviour> OffBehaviourB;

    // No transition, Apply on every change, then off.
    void Init();
    void Apply(bool on);

protected:
    void OnDestroy() override;

private:
    platform::Toggle::ListenerId listener_ = 0;
};
