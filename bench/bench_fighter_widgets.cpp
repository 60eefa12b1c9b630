// The fighter widget in a list: the time to bind 200 items to their fighters as a list does (data set,
// then OnDataChanged with the full refresh), the time to rebind them to other fighters, and the heap
// allocations of one rebind.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_new_counter.h"
#include "bench/bench_runtime_folder.h"
#include "game/data/card_deck.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/ui/cards/deck_dropdown.h"
#include "game/ui/gauge_bar.h"
#include "game/ui/unit_detail_view.h"
#include "game/ui/unit_item_data.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using platform::GameObject;
using platform::Ref;

// The list holds twice as many fighters as items, so the two halves used for rebinding share none.
constexpr int kItems = 200;

template <class T>
Ref<T> Child(platform::Transform& parent, const char* name) {
    Ref<GameObject> object = GameObject::Create(name);
    object->transform().SetParent(&parent, false);
    return object->AddComponent<T>();
}

// Master data, 400 fighters with decks and 200 list items with the usual widgets.
struct FighterList {
    FighterList() : folder("bench_fighter_widgets_") {
        // Clears the shared store of rows left by an earlier list, as each benchmark call builds
        // its own.
        MasterDataStore::ResetInstance();
        // Covers rarities 0 to 4, exactly the values that i % 5 gives the units below.
        for (int rarity = 0; rarity <= 4; ++rarity) {
            RarityRow row;
            row.rarity = rarity;
            row.spriteName = "r" + std::to_string(rarity);
            MasterDataStore::Instance().Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
        }
        for (int i = 0; i < 2 * kItems; ++i) {
            FighterRow row;
            row.id = 1000 + i;
            row.name = "Fighter " + std::to_string(i);
            row.fighterClass = "Striker";
            auto unit = std::make_shared<OwnedUnitModel>();
            unit->Definition = std::make_shared<FighterDefinition>(row);
            unit->Rarity = i % 5;
            unit->set_MaxHp(100);
            unit->set_Hp(i % 100);
            // Items swap between fighters i and i + 200. Level differs across the swap: fighter 7
            // has level 8 and fighter 207 has 28. Rarity and HP repeat, since 200 is a multiple of
            // both 5 and 100, so both have rarity 2 and 7 HP.
            unit->set_Level(1 + i % 30);
            unit->Decks = {std::make_shared<CardDeck>(1, "Main", true, "g1"), std::make_shared<CardDeck>(2, "Alt", false, "g2")};
            // Each entry has its own heap block, so the raw pointers that Bind hands out stay
            // valid while the vector grows.
            data.push_back(std::make_unique<UnitItemData>(unit));
        }
        for (int i = 0; i < kItems; ++i) {
            Ref<GameObject> object = GameObject::Create("Item");
            Ref<UnitDetailView> view = object->AddComponent<UnitDetailView>();
            platform::Transform& root = object->transform();
            view->NameLabel = Child<platform::Text>(root, "Name");
            view->LevelLabel = Child<platform::Text>(root, "Level");
            view->HealthLabel = Child<platform::Text>(root, "Health");
            view->PowerText = Child<platform::Text>(root, "Power");
            view->MaxHpText = Child<platform::Text>(root, "MaxHp");
            view->PortraitImage = Child<platform::Image>(root, "Portrait");
            view->ClassBadgeImage = Child<platform::Image>(root, "Badge");
            view->RarityImage = Child<platform::Image>(root, "Rarity");
            view->RarityPip1 = Child<platform::Image>(root, "Pip1");
            view->RarityPip2 = Child<platform::Image>(root, "Pip2");
            view->RarityPip3 = Child<platform::Image>(root, "Pip3");
            view->RarityPip4 = Child<platform::Image>(root, "Pip4");
            view->HpGauge = Child<GaugeBar>(root, "Gauge");
            // No frame runs between two binds, so the gauge gets no time to move gradually.
            view->HpGauge->Instant = true;
            view->ActionButton = Child<platform::Button>(root, "Action");
            view->DeckSelector = Child<DeckDropdown>(root, "Decks");
            items.push_back(view);
        }
    }
    ~FighterList() { MasterDataStore::ResetInstance(); }

    // Binds every item to the fighters from `first` on.
    void Bind(int first) {
        // Item i gets fighter first + i, so first may be at most kItems: with 200, item 3 shows
        // fighter 203 and the last item shows 399.
        for (int i = 0; i < kItems; ++i) {
            // The data goes in before OnDataChanged, which refreshes the view from it. The entry
            // itself stays owned by the data vector.
            items[static_cast<std::size_t>(i)]->SetData(Ref<platform::Object>(data[static_cast<std::size_t>(first + i)].get()));
            items[static_cast<std::size_t>(i)]->OnDataChanged();
        }
    }

    // Members are destroyed in reverse order: the item refs go first, then the data they were
    // bound to, and the runtime folder last.
    BenchRuntimeFolder folder;
    std::vector<std::unique_ptr<UnitItemData>> data;
    std::vector<Ref<UnitDetailView>> items;
};

void BM_BindFighterItems(benchmark::State& state) {
    FighterList list;
    int first = 0;
    for (auto _ : state) {
        list.Bind(first);
        first = kItems - first;  // the other half each time: every item gets another fighter
    }
    state.counters["items"] = kItems;
}
BENCHMARK(BM_BindFighterItems)->Unit(benchmark::kMillisecond);

void BM_RebindAllocations(benchmark::State& state) {
    FighterList list;
    // Both halves are bound once before counting, so the cost of a first bind to either half is
    // left out.
    list.Bind(0);
    list.Bind(kItems);
    int first = 0;
    long long rebinds = 0;
    // Zeroed before counting is switched on, so the building of the list and the first two binds
    // do not show in the result.
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        list.Bind(first);
        first = kItems - first;
        ++rebinds;
    }
    // Switched off straight after the loop, before the counter entry below is created, which may
    // allocate itself.
    bench::g_newCounting = false;
    // An average over single items: 3 rebinds with 1,200 allocations would give 1200 / (3 * 200) =
    // 2.
    state.counters["allocs_per_item_rebind"] =
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(rebinds * kItems);
}
BENCHMARK(BM_RebindAllocations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
