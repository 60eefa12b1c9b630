#pragma once
// The phases of one CPU opponent: one AI per run of management records with the same health
// threshold, moving on to later phases as the fighter's health drops.
#include <cstdint>
#include <memory>
#include <vector>

class CpuAI;
class CpuAIDataResource;
class CpuFighterView;

class CpuAIController {
public:
    // The phases of the management group, each built over the owner with the group's records and
    // the default action set; no records give no phases.
    void init(int32_t managementGroupId, int32_t actionSetId, const CpuFighterView& owner,
              const CpuAIDataResource& data);

    // Passes every following phase whose threshold lies above the health ratio, then runs the
    // current one. The index never goes back.
    void update();
    // The current phase's keys; 0 without one.
    uint32_t getKeys();
    void reset();

    // Null when no phase has the index.
    CpuAI* currentPhase() const;
    uint32_t phaseIndex() const { return phaseIndex_; }
    const std::vector<std::shared_ptr<CpuAI>>& phases() const { return phases_; }

private:
    uint32_t phaseIndex_ = 0;
    std::vector<std::shared_ptr<CpuAI>> phases_;
    const CpuFighterView* owner_ = nullptr;
};
