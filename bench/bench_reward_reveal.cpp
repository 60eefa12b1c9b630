// The reward reveal's per-step costs: building the plan of 200 granted items in chains of depth 3, and
// bringing out the follow-ups of 20 spawned props (the plan's walks over every listed item for each).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/backend/reward_summary.h"
#include "game/battle_fx/rewards/reward_prop_spawner.h"
#include "game/battle_fx/rewards/reward_props.h"
#include "game/battle_fx/rewards/reward_reveal_controller.h"
#include "game/battle_fx/rewards/reward_reveal_plan.h"
#include "game/battle_fx/rewards/reward_types.h"
#include "game/data/currency_item_model.h"
#include "game/ui/ui_types.h"
#include "platform/anim/anim_types.h"
#include "platform/core/core_types.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/render_types.h"

namespace {

std::shared_ptr<CurrencyItemModel> Currency(const std::string& id, std::any parent = {}) {
    CurrencyItemDef definition;
    definition.ItemId = id;
    auto item = std::make_shared<CurrencyItemModel>(definition);
    item->SetOrigin(std::move(parent));
    return item;
}

// `chains` chains of `depth` items, each item the parent of the next.
std::shared_ptr<RewardSummary> Chains(int chains, int depth) {
    auto summary = std::make_shared<RewardSummary>();
    for (int c = 0; c < chains; ++c) {
        std::shared_ptr<CurrencyItemModel> parent;
        for (int d = 0; d < depth; ++d) {
            auto item = parent ? Currency("c" + std::to_string(c) + "_" + std::to_string(d), parent)
                               : Currency("c" + std::to_string(c) + "_" + std::to_string(d));
            summary->Currencies.push_back(item);
            parent = item;
        }
    }
    return summary;
}

void BM_PlanInit200ItemsDepth3(benchmark::State& state) {
    // 67 chains of 3: 201 items.
    const std::shared_ptr<RewardSummary> summary = Chains(67, 3);
    for (auto _ : state) {
        RewardRevealPlan plan;
        plan.Init(summary, nullptr);
        benchmark::DoNotOptimize(plan.get_TopLevelItems().size());
    }
    state.SetLabel("201 items, one thread");
}
BENCHMARK(BM_PlanInit200ItemsDepth3)->Unit(benchmark::kMicrosecond);

void BM_SpawnFollowUpsOf20Props(benchmark::State& state) {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    platform::RegisterCoreTypes(registry);
    platform::RegisterRenderTypes(registry);
    platform::RegisterAnimTypes(registry);
    RegisterUiTypes(registry);
    RegisterRewardTypes(registry);
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    options.sceneDirectory = "no-scenes";
    platform::Runtime runtime(std::move(options));
    {
        const std::shared_ptr<RewardSummary> summary = Chains(20, 3);
        const auto scene = platform::GameObject::Create("RevealScene");
        const auto spawner = scene->AddComponent<RewardPropSpawner>();
        spawner->Container = &platform::GameObject::Create("Props")->transform();
        spawner->CurrencyPrefab = platform::GameObject::Create("CurrencyProp")->AddComponent<CurrencyRewardProp>();
        const auto controller = scene->AddComponent<RewardRevealController>();
        controller->Spawner = spawner;
        controller->Plan = std::make_shared<RewardRevealPlan>();
        controller->Plan->Init(summary, nullptr);
        for (auto _ : state) {
            state.PauseTiming();
            controller->OnChestBurst();
            controller->StopAllCoroutines();
            spawner->Spawn(controller->Plan->get_TopLevelItems(), nullptr, nullptr);
            runtime.tick(0.1f);
            state.ResumeTiming();
            controller->SpawnFollowUps();
            benchmark::DoNotOptimize(spawner->Spawned.size());
        }
        state.SetLabel("20 props of 60 items, one thread");
    }
}
BENCHMARK(BM_SpawnFollowUpsOf20Props)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
