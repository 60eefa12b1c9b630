// The CPU AI loader's JSON tables: any three texts either load, or fail with a CpuAiDataError having
// sent nothing to the engine. The input holds the management, AI and action texts split at NUL
// bytes; the engine is a table that counts the CPU table calls.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/battle/bridge/battle_core_native.h"
#include "game/battle/cpu_ai_data_loader.h"

namespace {

int sent = 0;

void countTable(const void*, int) {
    ++sent;
}
void countBlock(const void*) {
    ++sent;
}

const BattleCoreEntryPoints& countingTable() {
    static const BattleCoreEntryPoints table = [] {
        BattleCoreEntryPoints t{};
        t.SetCpuAiTable = &countTable;
        t.SetCpuAiManagementTable = &countTable;
        t.SetCpuAiActionTable = &countTable;
        t.SetCpuAiParameters = &countBlock;
        return t;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BattleCoreNative::Install(countingTable());
    CpuAiDataLoader::SetTextResourceReader([](std::string_view) -> std::optional<std::string> {
        return std::string("{\"distance\": 1.5, \"minReactionDelay\": 2}");
    });
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (int i = 0; i < 3; ++i) {
        const size_t cut = rest.find('\0');
        parts[i] = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    sent = 0;
    try {
        CpuAiDataLoader::LoadFromJson(parts[0], parts[1], parts[2]);
        if (sent != 4) __builtin_trap();
    } catch (const CpuAiDataError&) {
        if (sent != 0) __builtin_trap();
    }
    CpuAiDataLoader::Reset();
    BattleCoreNative::Restore();
    return 0;
}
