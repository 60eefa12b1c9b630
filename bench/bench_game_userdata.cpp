// The user-data store: SetUnits of 100 fighters with their state records while a listener reads the
// whole list at each notification (listener calls counted).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/backend/services/user_data_store.h"
#include "game/data/unit_item.h"
#include "game/data/master_data_store.h"
#include "platform/core/runtime.h"

namespace {

// Used for both the master rows and the owned items, which have to match one to one.
constexpr int kFighters = 100;

platform::Runtime& Runtime() {
    static platform::Runtime runtime([] {
        platform::RuntimeOptions options;
        // The selection preference is written under the data directory.
        options.dataDirectory = std::filesystem::temp_directory_path() / "bench_game_userdata";
        return options;
    }());
    return runtime;
}

// Starts from an empty store, then adds one rarity under id 0 and fighters 1000 to 1099. It has to
// run before SetUnits, whose items refer to these fighters by id.
void FillMasterData() {
    MasterDataStore::ResetInstance();
    MasterDataStore& store = MasterDataStore::Instance();
    RarityRow rarity;
    store.Rarities.Set(0, std::make_shared<RarityDefinition>(rarity));
    for (int i = 0; i < kFighters; ++i) {
        FighterRow row;
        row.id = 1000 + i;
        row.key = "f" + std::to_string(row.id);
        row.fighterClass = "Striker";
        row.baseHp = 100;
        store.Fighters.Set(row.id, std::make_shared<FighterDefinition>(row));
    }
}

void BM_SetUnits(benchmark::State& state) {
    Runtime();
    FillMasterData();
    UserDataStore store;
    UserDataStore::Items items;
    UserDataStore::States states;
    for (int i = 0; i < kFighters; ++i) {
        auto definition = std::make_shared<CatalogItemDef>();
        definition->ItemId = "fighter_" + std::to_string(i);
        auto item = std::make_shared<UnitItem>();
        item->Init("inst" + std::to_string(i), {}, definition);
        // The fighter's row id as text: item 42 carries "1042", the id FillMasterData gave to row
        // 42.
        item->MetadataId = std::to_string(1000 + i);
        items.push_back(item);
        FighterStateRecord record;
        record.health.hp = 50;
        record.cachedInfo.maxHp = 100;
        record.progression = FighterProgressionRecord{3, 2};
        // States are keyed by instance id, so this follows Init, which is given that id. The ids
        // are distinct; emplace would keep the first record of a duplicate.
        states.emplace(item->InstanceId, record);
    }
    std::int64_t calls = 0;
    std::int64_t seen = 0;
    // Registered before the loop so that every SetUnits call is heard. Reading each unit makes
    // extra notifications costly: one notification for the full list reads 100 units, while one
    // after each added unit would read 1 + 2 + ... + 100 = 5050.
    store.Units.AddListener([&](const auto& list) {
        ++calls;
        for (const auto& unit : list) seen += unit->get_Hp();
    });
    for (auto _ : state) {
        store.SetUnits(items, &states);
        benchmark::DoNotOptimize(seen);
    }
    // kAvgIterations divides the total by the iterations, so the counter shows notifications per
    // SetUnits call.
    state.counters["listener_calls"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetUnits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
