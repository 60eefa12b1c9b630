#pragma once
// A test component of the state-machine base: two states that log as they are entered and left, and
// two immediate-mode buttons that switch between them.
#include "game/framework/state_machine_behaviour.h"

namespace platform {
class TypeRegistry;
}

class StateMachineTester : public StateMachineBehaviour {
public:
    StateMachineTester();

    static void RegisterType(platform::TypeRegistry& registry);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnGUI();

    int guiId_ = -1;
};
