/*
 * Writes the CPU AI rows of the master data as three JSON texts and hands them on together.
 * SendTablesToEngine builds all three from the store, then calls the installed sink, or
 * CpuAiDataLoader when there is none. The member names written here must match those the loader
 * reads, because it takes a default for a name it does not find instead of reporting it.
 */
#include "game/battle/cpu_ai_data_service.h"

#include <nlohmann/json.hpp>

#include "game/battle/cpu_ai_data_loader.h"
#include "game/data/master_data_store.h"
#include "game/framework/service_locator.h"

namespace {

using nlohmann::ordered_json;

CpuAiDataService::TableSink& sink() {
    // Built on first use, so a sink can be installed even during static initialisation.
    static CpuAiDataService::TableSink installed;
    return installed;
}

template <std::size_t N>
ordered_json array(const std::array<std::int32_t, N>& values) {
    ordered_json out = ordered_json::array();
    for (const std::int32_t value : values) out.push_back(value);
    return out;
}

}  // namespace

CpuAiDataService* CpuAiDataService::get_Instance() {
    static platform::Ref<CpuAiDataService> cached;
    // The lookup is repeated while the cached reference tests empty, so a call made before the
    // service is registered does not fix the result at null.
    if (!cached) cached = platform::Ref<CpuAiDataService>(ServiceLocator::Find<CpuAiDataService>());
    return cached.get();
}

std::string CpuAiDataService::ManagementJson(const MasterDataStore& store) {
    ordered_json rows = ordered_json::array();
    for (const auto& [key, row] : store.CpuAiActions) {
        // The record's reserved word is not written; the loader then leaves it at 0.
        rows.push_back({{"id", row->id},
                        {"managementGroupId", row->managementGroupId},
                        {"hpPercent", row->hpPercent},
                        {"categoryWeight", array(row->categoryWeight)},
                        {"actionSetId", row->actionSetId},
                        {"reactionPercent", array(row->reactionPercent)}});
    }
    // An empty table gives "[]", which the loader accepts as a table with no records.
    return rows.dump();
}

std::string CpuAiDataService::AiJson(const MasterDataStore& store) {
    ordered_json rows = ordered_json::array();
    for (const auto& [key, row] : store.CpuAiEntries)
        rows.push_back({{"id", row->id}, {"keys", row->keys}, {"skillKind", row->skillKind}});
    return rows.dump();
}

std::string CpuAiDataService::ActionJson(const MasterDataStore& store) {
    ordered_json rows = ordered_json::array();
    for (const auto& [key, row] : store.CpuAiManagement) {
        rows.push_back({{"id", row->id},
                        {"actionSetId", row->actionSetId},
                        {"category", row->category},
                        {"characterId", row->characterId},
                        {"actionId", row->actionId},
                        {"guardCancel", row->guardCancel},
                        {"commandId", row->commandId},
                        {"frames", row->frames},
                        {"weight", row->weight}});
    }
    return rows.dump();
}

void CpuAiDataService::SendTablesToEngine() {
    const MasterDataStore& store = MasterDataStore::Instance();
    const std::string management = ManagementJson(store);
    const std::string ai = AiJson(store);
    const std::string action = ActionJson(store);
    if (sink()) {
        // The sink gets views of local strings that end with this method, so it must copy what it
        // keeps. The loader's checks do not run on this path.
        sink()(management, ai, action);
    } else {
        CpuAiDataLoader::LoadFromJson(management, ai, action);
    }
}

void CpuAiDataService::SetTableSink(TableSink replacement) {
    sink() = std::move(replacement);
}
