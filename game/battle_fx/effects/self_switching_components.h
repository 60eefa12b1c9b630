#pragma once
// Two components that switch themselves off when they start: an interface element deactivates its
// whole object after its base start-up, the other disables only itself.
#include "game/framework/base_behaviour.h"

namespace platform {
class TypeRegistry;
}

class SelfDeactivatingElement : public BaseBehaviour {
public:
    static void RegisterTypes(platform::TypeRegistry& registry);

protected:
    void Start() override;
};

class SelfDisablingComponent : public platform::Behaviour {
protected:
    void Start() override { setEnabled(false); }
};
