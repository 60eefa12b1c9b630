#pragma once

// The boot scene's controller: appends the 27 boot steps after the start-up steps (AppBootSequence),
// then the step that hands finished battles to the server. It keeps the view controllers with a load
// pending, by type name (two of one type count once), and the waits of deferred backend calls summed by
// reason, sent with the load times.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/boot/flow_scene_controller.h"

class AppBootSequence;

class BootSceneController : public FlowSceneController {
public:
    static constexpr const char* kBattleResultStep = "BattleResults";

    std::map<std::string, std::int32_t>& DeferredWaits() { return deferredWaits_; }
    const std::vector<std::string>& PendingLoads() const { return pendingLoads_; }
    const std::shared_ptr<AppBootSequence>& Sequence() const { return sequence_; }

    void OnLoadPending(const std::string& typeName);
    void OnLoadFinished(const std::string& typeName);
    void ListenToLoads();
    void StopListeningToLoads();

protected:
    void AppendSteps(FlowStep& root) override;
    void OnDestroy() override;

private:
    std::vector<std::string> pendingLoads_;
    std::map<std::string, std::int32_t> deferredWaits_;
    std::shared_ptr<AppBootSequence> sequence_;
    bool listening_ = false;
};
