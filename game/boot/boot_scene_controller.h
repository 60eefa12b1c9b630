#pragma once

// The boot scene's controller: appends the boot chain after the start-up steps. The chain's steps come
// with the boot scene; until then it is one named step that completes at once, then the step that hands
// finished battles to the server (it waits for nothing).

#include "game/boot/battle_result_wiring.h"
#include "game/boot/flow_scene_controller.h"

class BootSceneController : public FlowSceneController {
public:
    static constexpr const char* kChainStep = "BootChain";
    static constexpr const char* kBattleResultStep = "BattleResults";

protected:
    void AppendSteps(FlowStep& root) override {
        root.Then(kChainStep).Then(kBattleResultStep, [] {
            BattleResultWiring::ConnectRegistered();
            return true;
        });
    }
};
