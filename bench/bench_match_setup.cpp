// The match set-up: the unit list's class filter and rarity order over 500 fighters, the picker's own
// list against a 5-slot team (the player owning the 500), and one build of the two-entry match record.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_runtime_folder.h"
#include "game/backend/api_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/data/rarity_definition.h"
#include "game/framework/service_locator.h"
#include "game/screens/match_setup_screen_base.h"
#include "game/ui/unit_list_view.h"
#include "game/ui/unit_picker_panel.h"
#include "platform/core/game_object.h"

namespace {

using platform::GameObject;
using platform::Ref;
// Times the list and record work of match set-up on 500 generated fighters. Fighters() writes the
// rarities into the master data store and returns the units, which each benchmark builds once,
// outside its loop. Every benchmark first opens its own BenchRuntimeFolder, then creates the one
// screen or panel it drives and calls the same method on it repeatedly.
constexpr int kFighters = 500;
constexpr const char* kClasses[] = {"Striker", "Grappler", "Defender"};

std::vector<std::shared_ptr<OwnedUnitModel>> Fighters() {
    MasterDataStore& store = MasterDataStore::Instance();
    // Covers 0 to 4, the same values i % 5 yields below, so each fighter's rarity has a definition
    // in the store.
    for (int rarity = 0; rarity <= 4; ++rarity) {
        RarityRow row;
        row.rarity = rarity;
        store.Rarities.Set(rarity, std::make_shared<RarityDefinition>(row));
    }
    std::vector<std::shared_ptr<OwnedUnitModel>> units;
    for (int i = 0; i < kFighters; ++i) {
        FighterRow row;
        row.id = i + 1;
        row.key = "fighter" + std::to_string(i);
        row.rarity = i % 5;
        // Rarity repeats every 5 and class every 3, so all 15 pairs occur. Fighter i = 7 gets id
        // 8, rarity 2 and Grappler; of the 500, 167 are Striker, 167 Grappler and 166 Defender.
        row.fighterClass = kClasses[i % 3];
        auto unit = std::make_shared<OwnedUnitModel>(std::make_shared<FighterDefinition>(row), OwnedUnitModel::Own);
        unit->SetHealth(100, 100);
        units.push_back(unit);
    }
    return units;
}

void BM_SetUnitsWithClassFilter(benchmark::State& state) {
    // Declared first, so it outlives the units and the list created after it.
    BenchRuntimeFolder folder("bench_match_setup");
    const auto units = Fighters();
    const Ref<UnitListView> list = GameObject::Create("List")->AddComponent<UnitListView>();
    for (auto _ : state) {
        // The vector is const and stays in id order, so every call has to filter and order from
        // the same starting point.
        list->SetUnits(units, 0, nullptr, 2);
        benchmark::DoNotOptimize(list->Items.data());
    }
}
BENCHMARK(BM_SetUnitsWithClassFilter)->Unit(benchmark::kMillisecond);

void BM_FillOwnedListAgainstFiveSlots(benchmark::State& state) {
    BenchRuntimeFolder folder("bench_match_setup");
    const auto units = Fighters();
    ApiService api;
    api.UserData = std::make_unique<UserDataStore>();
    // Shares the unit objects instead of copying them, so the five team members passed to Open are
    // the very objects in the owned list.
    for (const auto& unit : units) api.UserData->Units.Add(unit);
    ServiceLocator::Register(api);
    const Ref<UnitPickerPanel> picker = GameObject::Create("Picker")->AddComponent<UnitPickerPanel>();
    picker->TeamList = GameObject::Create("Team")->AddComponent<UnitListView>();
    picker->OwnedList = GameObject::Create("Owned")->AddComponent<UnitListView>();
    // Takes five units for five slots, so the team is full. Both lists are assigned before this
    // call, and its cost stays outside the loop.
    picker->Open({units[0], units[7], units[42], units[99], units[300]}, 5, true);
    for (auto _ : state) {
        picker->FillOwnedList();
        benchmark::DoNotOptimize(picker->OwnedList->Items.data());
    }
    // The locator was given a local object, so it is emptied before api goes out of scope.
    ServiceLocator::Clear();
}
BENCHMARK(BM_FillOwnedListAgainstFiveSlots)->Unit(benchmark::kMillisecond);

void BM_BuildMatchSetup(benchmark::State& state) {
    BenchRuntimeFolder folder("bench_match_setup");
    const auto units = Fighters();
    const Ref<MatchSetupScreenBase> screen = GameObject::Create("Setup")->AddComponent<MatchSetupScreenBase>();
    // Two different units fill the two sides; they and the stage stay fixed, so each iteration
    // builds from the same input.
    screen->PlayerUnit = units[0];
    screen->OpponentUnit = units[1];
    screen->set_StageRef("s012");
    for (auto _ : state) {
        // Both callbacks are empty, so they add next to nothing to the time, and a reported
        // message is dropped.
        screen->BuildMatchSetup([] {}, [](const std::string&) {});
        benchmark::DoNotOptimize(screen->Match.get());
    }
}
BENCHMARK(BM_BuildMatchSetup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
