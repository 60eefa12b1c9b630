// The results screen's reward list filled with 50 entries, from an amounts dictionary and from a reward
// summary (the list built at once, as an inactive list does), and the home view's second entry with its
// heap allocations.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench/bench_new_counter.h"
#include "game/backend/reward_summary.h"
#include "game/data/currency_item_def.h"
#include "game/data/currency_item_model.h"
#include "game/data/fighter_definition.h"
#include "game/data/master_data_store.h"
#include "game/data/rarity_definition.h"
#include "game/debug/views/debug_view_types.h"
#include "game/debug/views/results_screen_view.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/screens/home/fighter_showcase_view.h"
#include "game/screens/home/home_screen_controller.h"
#include "game/screens/live_events/live_event_list_view.h"
#include "game/services/fighter_preview_service.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "game/ui/ui_types.h"

namespace {

using platform::GameObject;
using platform::Ref;

// Every benchmark here starts from NewRuntime and builds its views in code from GameObjects and
// components. The two reward benchmarks fill the same kind of list by different routes and report
// its final count. The home benchmark also depends on process-wide stores, which it clears before
// and after, and it alternates untimed exits with timed entries.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEntries = 50;

// The UI types are registered once the runtime exists. Callers keep the result in their first
// local, so it is destroyed last, after the references to objects created under it.
std::unique_ptr<platform::Runtime> NewRuntime() {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    auto runtime = std::make_unique<platform::Runtime>(std::move(options));
    RegisterUiTypes(platform::TypeRegistry::instance());
    RegisterDebugViewTypes(platform::TypeRegistry::instance());
    return runtime;
}

Ref<ResultsScreenView> RewardView() {
    const Ref<ResultsScreenView> view = GameObject::Create("Results")->AddComponent<ResultsScreenView>();
    const Ref<GameObject> list = GameObject::Create("Rewards");
    // The list object is switched off before its component is added and stays off, so the timed
    // calls cover the whole fill and not just its start.
    list->SetActive(false);
    view->RewardList = list->AddComponent<IconAmountListView>();
    view->RewardList->ItemTemplate = GameObject::Create("Item")->AddComponent<RewardItemView>();
    return view;
}

void BM_ShowRewardAmounts(benchmark::State& state) {
    auto runtime = NewRuntime();
    const Ref<ResultsScreenView> view = RewardView();
    std::map<std::string, std::int32_t> amounts;
    // The map orders its keys as text, so code10 comes before code2. The amounts run from 0 to 49,
    // which includes one entry with amount 0.
    for (int i = 0; i < kEntries; ++i) amounts["code" + std::to_string(i)] = i;
    // The same view is filled again in each iteration, so later passes start from a list that
    // already has entries. A final count of 50 means that each call replaced them and did not add
    // to them.
    for (auto _ : state) view->ShowRewardAmounts(amounts);
    state.counters["entries"] = view->RewardList->get_Count();
}
BENCHMARK(BM_ShowRewardAmounts)->Unit(benchmark::kMicrosecond);

void BM_ShowRewardSummary(benchmark::State& state) {
    auto runtime = NewRuntime();
    const Ref<ResultsScreenView> view = RewardView();
    RewardSummary summary;
    // Codes and amounts match those of the dictionary benchmark, but they are listed in numeric
    // order. The models are built here, outside the timed loop.
    for (int i = 0; i < kEntries; ++i) {
        CurrencyItemDef definition;
        definition.CurrencyCode = "code" + std::to_string(i);
        definition.Amount = i;
        summary.Currencies.push_back(std::make_shared<CurrencyItemModel>(definition));
    }
    for (auto _ : state) view->ShowRewardSummary(summary);
    state.counters["entries"] = view->RewardList->get_Count();
}
BENCHMARK(BM_ShowRewardSummary)->Unit(benchmark::kMicrosecond);

// Entering the home view again: the live events are followed already; the fighter is picked, shown and
// previewed anew.
void BM_HomeSecondEnter(benchmark::State& state) {
    auto runtime = NewRuntime();
    // These three are shared by the whole process and the framework may run this function more
    // than once, so they are emptied before anything is registered or stored.
    MessageHub::Cleanup();
    ServiceLocator::Clear();
    MasterDataStore::ResetInstance();
    MasterDataStore::Instance().Rarities.Set(0, std::make_shared<RarityDefinition>(RarityRow{}));
    FighterRow row;
    row.id = 2;
    // The flag is text in the row, not a bool. This is the only fighter put in the store, so each
    // entry has the same one to pick.
    row.isPlayable = "true";
    MasterDataStore::Instance().Fighters.Set(2, std::make_shared<FighterDefinition>(row));
    const Ref<FighterPreviewService> preview = GameObject::Create("Preview")->AddComponent<FighterPreviewService>();
    // The locator is given a raw pointer. The preview reference keeps the service alive until the
    // function returns, and the locator is cleared before that.
    ServiceLocator::Register(preview.get());
    const Ref<GameObject> home = GameObject::Create("Home");
    const Ref<FighterShowcaseView> view = home->AddComponent<FighterShowcaseView>();
    view->EventList = GameObject::Create("Events")->AddComponent<LiveEventListView>();
    view->DetailCard = GameObject::Create("Card")->AddComponent<UnitDetailView>();
    const Ref<HomeScreenController> controller = home->AddComponent<HomeScreenController>();
    runtime->tick(kFrame);
    // The first entry runs before the counter is zeroed and outside the loop, so the loop measures
    // repeat entries only.
    controller->OnEnter(true);
    long long entries = 0;
    bench::g_newAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each timed entry needs an exit before it. That exit runs with the timer paused and
        // counting off, so neither figure includes it.
        controller->OnExit(false);
        bench::g_newCounting = true;
        state.ResumeTiming();
        controller->OnEnter(true);
        state.PauseTiming();
        bench::g_newCounting = false;
        ++entries;
        state.ResumeTiming();
    }
    // The counter runs on through the loop, so it is divided by the number of entries: 300
    // allocations in 100 entries are reported as 3.
    state.counters["allocs_per_enter"] =
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(entries);
    // Leaves no pointer to this run's objects in the shared stores once the locals and the runtime
    // are gone.
    MessageHub::Cleanup();
    ServiceLocator::Clear();
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_HomeSecondEnter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
