/*
 * Keeps the CPU opponent's tables as copies of the host's records and answers lookups over them.
 * Filling a table replaces all of its content, and the find calls return pointers into the stored
 * records, so those pointers hold only until the same table is filled again. commandForAction()
 * returns a copy instead, because a missing id has no stored record to point to.
 */
#include "versus/cpu_ai_data_resource.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <utility>

#include "fighter/common_resource_set.h"

namespace {

// Installed before any battle data can load, so that the common data always binds its tables.
[[maybe_unused]] const bool g_factoryInstalled = [] {
    CommonResourceSet::setCpuAiDataFactory([] { return std::make_shared<CpuAIDataResource>(); });
    return true;
}();

// The host hands packed little-endian records; each is copied byte for byte, so its alignment in
// the host's buffer does not matter.
template <class Record>
void fillTable(std::map<int32_t, Record>& table, const void* records, int32_t count) {
    // Copying raw bytes into a Record is defined only for trivially copyable types.
    static_assert(std::is_trivially_copyable_v<Record>);
    table.clear();
    if (records == nullptr || count <= 0) return;
    const auto* bytes = static_cast<const unsigned char*>(records);
    for (int32_t i = 0; i < count; ++i) {
        Record record;
        // Record i starts at i * sizeof(Record), so command 2, at 12 bytes each, starts at byte
        // 24. The index is widened before the product, which keeps the offset out of 32-bit signed
        // arithmetic.
        std::memcpy(&record, bytes + static_cast<size_t>(i) * sizeof(Record), sizeof(Record));
        table.insert_or_assign(record.id, record);
    }
}

void warnOnStderr(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

CpuAIDataResource::CpuAIDataResource() : warn_(warnOnStderr) {}

void CpuAIDataResource::setCommandTable(const void* records, int32_t count) {
    fillTable(commands_, records, count);
    // A new table may lack other ids or the same ones, so each missing id may warn once more.
    warnedCommands_.clear();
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
        // Asking for set 3 gives the records of set 3 and those marked -1, mixed in key order.
        if (record.actionSetId == actionSet || record.actionSetId == -1) found.push_back(&record);
    }
    return found;
}

std::vector<const CpuAIActionData*> CpuAIDataResource::findByAction(int32_t actionId,
                                                                    int32_t characterId) const {
    std::vector<const CpuAIActionData*> found;
    for (const auto& [id, record] : actions_) {
        // A characterId of -1, as a view without a fighter reports, matches only the records meant
        // for every character.
        if (record.actionId == actionId && (record.characterId == -1 || record.characterId == characterId))
            found.push_back(&record);
    }
    return found;
}

const CpuAICommandData* CpuAIDataResource::findCommand(int32_t id) const {
    const auto found = commands_.find(id);
    return found == commands_.end() ? nullptr : &found->second;
}

CpuAICommandData CpuAIDataResource::commandForAction(int32_t commandId, int32_t actionId) const {
    if (const CpuAICommandData* command = findCommand(commandId)) return *command;
    // The insert comes first, so an id counts as warned even when no handler is installed. It
    // succeeds only for an id not yet in the set, which limits the warning to one. The set is
    // mutable, so this const call does write to the object.
    if (warnedCommands_.insert(commandId).second && warn_) {
        warn_("CPU AI: command " + std::to_string(commandId) + " of action " + std::to_string(actionId) +
              " is not in the command table; it presses no keys");
    }
    return CpuAICommandData{commandId, 0, CpuAICommandData::kPlainCommand};
}
