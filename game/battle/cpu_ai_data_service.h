#pragma once
// Hands the CPU opponent's three tables of the master data to the battle engine before a battle:
// each table is written as a JSON array of its rows, members named and ordered as the bridge's record
// fields, and the three texts go to the bridge as management, AI and action tables.
//
// The words differ between the layers: the master data names its tables after the engine's entry
// points ("CpuAiActions" holds the long management records, "CpuAiManagement" the nine-word action
// records), the bridge after its record kinds. The texts here follow the record kinds.
#include <functional>
#include <string>
#include <string_view>

#include "game/framework/base_behaviour.h"
#include "platform/core/object.h"

class MasterDataStore;

class CpuAiDataService : public BaseBehaviour {
public:
    // Where the three texts go: the bridge's table hand-over unless replaced.
    using TableSink =
        std::function<void(std::string_view management, std::string_view ai, std::string_view action)>;

    // The registered service, or null.
    static CpuAiDataService* get_Instance();

    static void SendTablesToEngine();
    // The three texts of the store's tables, in the order they are sent.
    static std::string ManagementJson(const MasterDataStore& store);
    static std::string AiJson(const MasterDataStore& store);
    static std::string ActionJson(const MasterDataStore& store);

    // Null restores the bridge.
    static void SetTableSink(TableSink sink);
};
