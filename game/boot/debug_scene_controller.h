#pragma once

// The alternative scene controller of the debug start modes.

#include "game/boot/flow_scene_controller.h"

class DebugSceneController : public FlowSceneController {
public:
    static constexpr const char* kChainStep = "DebugChain";

protected:
    void AppendSteps(FlowStep& root) override { root.Then(kChainStep); }
};
