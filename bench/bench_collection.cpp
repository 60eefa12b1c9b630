// The fighter collection list: Rebuild(-1) over 500 fighters in the table, 150 of them owned and 200
// fighter items, and the RefreshItems pass over the list it built. The list is inactive, so the build
// makes every item at once, as the screen's first entry does.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_runtime_folder.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/fighter_definition.h"
#include "game/data/fighter_item_model.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/screens/fighters/collection_types.h"
#include "game/screens/fighters/unit_collection_list.h"
#include "game/ui/ui_types.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/ui/text.h"
#include "tests/game/fighter_items.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr int kFighters = 500;
constexpr int kOwned = 150;
constexpr int kItems = 200;
// Handed out by i % 3, so the 500 fighters split 167, 167 and 166.
constexpr const char* kClasses[3] = {"Striker", "Grappler", "Defender"};

// Each benchmark function builds its own fixture, but the master data lives in a process-wide
// store. The constructor therefore resets that store before filling it, and two fixtures must not
// be alive at once: the second would wipe the rows the first still uses.
struct Collection {
    Collection() : folder("bench_collection_") {
        platform::TypeRegistry& registry = platform::TypeRegistry::instance();
        RegisterUiTypes(registry);
        RegisterCollectionStoryTypes(registry);
        MasterDataStore::ResetInstance();
        MasterDataStore& master = MasterDataStore::Instance();
        // Covers 0 to 4, the same values i % 5 gives the fighters below, so each fighter's rarity
        // has a definition.
        for (int rarity = 0; rarity <= 4; ++rarity) {
            RarityRow row;
            row.rarity = rarity;
            master.Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
        }
        for (int i = 0; i < kFighters; ++i) {
            FighterRow row;
            row.id = 1000 + i;
            row.key = "fighter" + std::to_string(i);
            // Rarity and class cycle with periods 5 and 3, which share no factor, so all 15 pairs
            // occur. Fighter 7, for example, gets rarity 2 and "Grappler".
            row.rarity = i % 5;
            row.fighterClass = kClasses[i % 3];
            row.isPlayable = "true";
            master.Fighters.Set(row.id, std::make_shared<FighterDefinition>(row));
        }
        // Owned: the first 150; items: fighters 100 to 299, so 50 of them join owned fighters.
        for (int i = 0; i < kOwned; ++i) {
            // Looks the definition up by id, so the master fighters must be filled before this
            // loop.
            auto unit = std::make_shared<OwnedUnitModel>(master.Fighters.TryGet(1000 + i), OwnedUnitModel::Own);
            unit->set_Data(std::make_shared<InventoryItem>("unit-" + std::to_string(i)));
            store.Units.Add(unit);
        }
        // The second argument runs from 0 to 12 and wraps, so i = 0, 13, 26 and so on pass 0.
        for (int i = 0; i < kItems; ++i) store.FighterItems.Add(fighter_items::Shards(1100 + i, i % 13, 10));
        const Ref<GameObject> object = GameObject::Create("Collection");
        object->SetActive(false);
        list = object->AddComponent<UnitCollectionList>();
        const Ref<UnitCollectionItemView> item = GameObject::Create("Item")->AddComponent<UnitCollectionItemView>();
        item->ProgressText = GameObject::Create("Progress")->AddComponent<platform::Text>();
        item->NameLabel = GameObject::Create("Name")->AddComponent<platform::Text>();
        list->SetTemplate(item);
        list->Source = &store;
    }
    ~Collection() { MasterDataStore::ResetInstance(); }

    BenchRuntimeFolder folder;
    UserDataStore store;
    // Declared after the store because its Source points into it: members go in reverse order, so
    // this reference is released first.
    Ref<UnitCollectionList> list;
};

void BM_CollectionRebuild(benchmark::State& state) {
    Collection collection;
    // Only the first pass starts from an empty list; later ones rebuild over the items of the pass
    // before.
    for (auto _ : state) collection.list->Rebuild(UnitCollectionList::kAllClasses);
    state.counters["items"] = static_cast<double>(collection.list->get_Count());
}
BENCHMARK(BM_CollectionRebuild)->Unit(benchmark::kMillisecond);

void BM_CollectionRefreshItems(benchmark::State& state) {
    Collection collection;
    // Fills the list before the loop, so the build stays out of the timing.
    collection.list->Rebuild(UnitCollectionList::kAllClasses);
    for (auto _ : state) collection.list->RefreshItems();
    state.counters["items"] = static_cast<double>(collection.list->get_Count());
}
BENCHMARK(BM_CollectionRefreshItems)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
