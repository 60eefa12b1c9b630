// The CPU AI data entry points. The host may fill the tables before the engine exists, so each
// entry creates the common resource set and its CPU AI data when they are missing; the engine
// later reuses that set.
#include <memory>

#include "capi/battle_core.h"
#include "fighter/common_resource_set.h"
#include "versus/cpu_ai_data_resource.h"

namespace {

CpuAIDataResource* cpuAiData() {
    CommonResourceSet* set = CommonResourceSet::createInstance();
    if (set == nullptr) return nullptr;
    if (!set->cpuAiData) set->cpuAiData = std::make_shared<CpuAIDataResource>();
    return set->cpuAiData.get();
}

}  // namespace

extern "C" {

// The host's entry names do not follow the record kinds: its "management" table carries the
// 36-byte action records and its "action" table the 84-byte management records.

void BattleCoreSetCpuAiTable(const void* records, int count) {
    if (CpuAIDataResource* data = cpuAiData()) data->setCommandTable(records, count);
}

void BattleCoreSetCpuAiManagementTable(const void* records, int count) {
    if (CpuAIDataResource* data = cpuAiData()) data->setActionTable(records, count);
}

void BattleCoreSetCpuAiActionTable(const void* records, int count) {
    if (CpuAIDataResource* data = cpuAiData()) data->setManagementTable(records, count);
}

void BattleCoreSetCpuAiParameters(const void* block16) {
    if (CpuAIDataResource* data = cpuAiData()) data->setParameters(block16);
}

}  // extern "C"
