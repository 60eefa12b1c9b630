#pragma once
// A state of the generic state machine that only writes to the engine log as it is entered and left;
// the state-machine test component drives it.
#include <string>

#include "game/debug/visual/visual_names.h"
#include "game/framework/state.h"
#include "platform/core/debug.h"

// What the test machine runs on: a name and a number.
struct DemoStateContext {
    std::string name;
    int number = 0;
};

class DemoLogState : public State<DemoStateContext*> {
public:
    void Enter() override { platform::Debug::Log(visual_names::kDemoStateEntered); }
    void Exit() override { platform::Debug::Log(visual_names::kDemoStateLeft); }
};
