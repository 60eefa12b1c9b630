#include "versus/cpu_ai_data_resource.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace {

// The host hands packed little-endian records; each is copied byte for byte, so its alignment in
// the host's buffer does not matter.
template <class Record>
void fillTable(std::map<int32_t, Record>& table, const void* records, int32_t count) {
    static_assert(std::is_trivially_copyable_v<Record>);
    table.clear();
    if (records == nullptr || count <= 0) return;
    const auto* bytes = static_cast<const unsigned char*>(records);
    for (int32_t i = 0; i < count; ++i) {
        Record record;
        std::memcpy(&record, bytes + static_cast<size_t>(i) * sizeof(Record), sizeof(Record));
        table.insert_or_assign(record.id, record);
    }
}

}  // namespace

void CpuAIDataResource::setCommandTable(const void* records, int32_t count) {
    fillTable(commands_, records, count);
}

void CpuAIDataResource::setActionTable(const void* records, int32_t count) {
    fillTable(actions_, records, count);
}

void CpuAIDataResource::setManagementTable(const void* records, int32_t count) {
    fillTable(management_, records, count);
}

void CpuAIDataResource::setParameters(const void* block) {
    if (block != nullptr) std::memcpy(&parameters_, block, sizeof(parameters_));
}

std::vector<const CpuAIManagementData*> CpuAIDataResource::findByManagementGroup(int32_t group) const {
    std::vector<const CpuAIManagementData*> found;
    for (const auto& [id, record] : management_) {
        if (record.managementGroupId == group) found.push_back(&record);
    }
    return found;
}

std::vector<const CpuAIActionData*> CpuAIDataResource::findByActionSet(int32_t actionSet) const {
    std::vector<const CpuAIActionData*> found;
    for (const auto& [id, record] : actions_) {
        if (record.actionSetId == actionSet || record.actionSetId == -1) found.push_back(&record);
    }
    return found;
}
