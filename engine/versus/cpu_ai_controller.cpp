/*
 * Splits a management group into phases by health threshold and runs one at a time. Until init()
 * has supplied the owner and the records there is no phase, and the other calls do nothing or
 * return 0. update() moves the index on before it runs a phase, so getKeys() then answers for the
 * phase just chosen.
 */
#include "versus/cpu_ai_controller.h"

#include "versus/cpu_ai.h"
#include "versus/cpu_ai_data_resource.h"
#include "versus/cpu_fighter_view.h"

namespace {
constexpr float kPercent = 100.0f;
}  // namespace

void CpuAIController::init(int32_t managementGroupId, int32_t actionSetId, const CpuFighterView& owner,
                           const CpuAIDataResource& data) {
    phaseIndex_ = 0;
    owner_ = &owner;
    phases_.clear();
    const std::vector<const CpuAIManagementData*> records = data.findByManagementGroup(managementGroupId);
    size_t start = 0;
    while (start < records.size()) {
        // Only neighbours in key order are joined: percents 100, 100, 50, 100 make three phases,
        // not two.
        size_t end = start + 1;
        while (end < records.size() && records[end]->hpPercent == records[start]->hpPercent) ++end;
        auto phase = std::make_shared<CpuAI>(owner);
        phase->init({records.begin() + static_cast<std::ptrdiff_t>(start),
                     records.begin() + static_cast<std::ptrdiff_t>(end)},
                    true, actionSetId, data);
        phases_.push_back(std::move(phase));
        start = end;
    }
}

CpuAI* CpuAIController::currentPhase() const {
    return phaseIndex_ < phases_.size() ? phases_[phaseIndex_].get() : nullptr;
}

void CpuAIController::update() {
    if (owner_ != nullptr) {
        const float ratio = owner_->healthRatio();
        // With phases at 100, 50 and 25, a ratio of 0.2 moves the index from 0 to 2 in one call.
        while (phaseIndex_ + 1 < phases_.size() &&
               static_cast<float>(phases_[phaseIndex_ + 1]->hpPercent()) / kPercent > ratio) {
            ++phaseIndex_;
        }
    }
    if (CpuAI* phase = currentPhase()) phase->update();
}

uint32_t CpuAIController::getKeys() {
    CpuAI* phase = currentPhase();
    return phase ? phase->getKeys() : 0;
}

void CpuAIController::reset() {
    if (CpuAI* phase = currentPhase()) phase->reset();
}
