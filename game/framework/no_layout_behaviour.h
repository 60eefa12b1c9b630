#pragma once
// A component that takes no part in the immediate-mode GUI layout pass.
#include "platform/core/behaviour.h"

class NoLayoutBehaviour : public platform::Behaviour {
protected:
    // Derived components call these first from their own.
    void Awake() override { setUseGUILayout(false); }
    void OnDestroy() override {}
};
