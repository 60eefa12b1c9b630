#pragma once

// The controller of a scene started directly (the debug start modes): settings, the random source, the
// master data, five scene services, the sound manager, the asset bundles, the player options and the
// first views, on the boot's step names. No backend request, no progress display.

#include <memory>

#include "game/boot/flow_scene_controller.h"

class DebugSceneController : public FlowSceneController {
public:
    // The panel shown at the end: the third of the four preloaded.
    static constexpr const char* kDebugPanel = "DebugPanel";
    static constexpr const char* kBundlesFailed =
        "DebugSceneController: the asset bundles did not download: ";

    struct StepState {
        bool dataLoaded = false;
        bool bundlesSettled = false;
        bool panelsLoaded = false;
    };

    const std::shared_ptr<StepState>& State() const { return state_; }

protected:
    void AppendSteps(FlowStep& root) override;

private:
    std::shared_ptr<StepState> state_;
};
