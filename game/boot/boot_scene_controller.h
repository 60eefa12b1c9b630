#pragma once

// The boot scene's controller: appends the boot chain after the start-up steps. The chain's own steps
// come with the boot scene; until then it is one named step that completes at once, then the step that
// hands finished battles to the server (it waits for nothing), followed by the start-up reports: the
// launch's wallet snapshot, the player's pending information entries and, at the end, the load times
// of the boot, which the boot block times from the set-up on.

#include <cstdint>
#include <map>
#include <string>

#include "game/boot/flow_scene_controller.h"

class BootSceneController : public FlowSceneController {
public:
    static constexpr const char* kChainStep = "BootChain";
    static constexpr const char* kBattleResultStep = "BattleResults";
    static constexpr const char* kReportLaunchStep = "ReportLaunch";
    static constexpr const char* kPendingEntriesStep = "PendingEntries";
    static constexpr const char* kFinishStep = "Finish";

    // Offline each does nothing and completes.
    bool ReportLaunch() const;
    bool ReportPendingEntries() const;
    bool Finish();

    // Waits of deferred backend calls by reason, in milliseconds; sent with the load times.
    std::map<std::string, std::int32_t>& DeferredWaits() { return deferredWaits_; }

protected:
    void AppendSteps(FlowStep& root) override;

private:
    std::map<std::string, std::int32_t> deferredWaits_;
};
