// One frame of HUD refresh for both sides, as the battle state pushes it: HP, skill-ready warnings,
// combo damage and hits, four buffs, the local hand of nine cards with the charge fill, the opponent's
// nine charges, the gauge and the timer.
//   BM_HudRefresh/1  every value changes each frame (HP falls, charges rise, the timer runs);
//   BM_HudRefresh/0  the same values every frame (widgets change only on new values).
// The animator log is off, so the time is the widgets' own; allocs_per_frame counts heap allocations.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle_core_messages.h"
#include "bench/bench_new_counter.h"
#include "game/battle/battle_types.h"
#include "game/battle/hud/battle_hud_controller.h"
#include "platform/anim/animator.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/core/type_registry.h"
#include "tests/game/battle/hud/hud_test_rig.h"

namespace {

constexpr int kCards = 9;

void refresh(BattleHudController& hud, int frame, bool changing) {
    BattleHudView& view = *hud.View;
    const int f = changing ? frame : 0;
    for (int side = 0; side < 2; ++side) {
        view.SetHpRatio(side, 1.0f - static_cast<float>(f % 100) * 0.01f);
        view.SetComboDamage(side, f % 40);
        view.SetComboHits(side, f % 12);
        for (int slot = 0; slot < BattleHudView::kBuffSlots; ++slot) {
            const BattleBuffInfo buff{1, 1 + (slot + f) % 3, f % 60, 60};
            view.SetBuff(side, slot, &buff);
        }
    }
    for (int k = 0; k < kCards; ++k) {
        const float charge = static_cast<float>((f + k * 7) % 61) / 60.0f;
        hud.CardList->SetCard(k, 10 + k, k % 5, 0, k % 4, true, charge);
        hud.OpponentCardList->UpdateCardCharge(k, charge);
    }
    // The scene pushes the gauge state only when it changes.
    if (changing && frame % 60 == 0) view.SetGaugeFull((frame / 60) % 2 == 0);
    view.SetTime(99.0f - static_cast<float>(f % 90) / 60.0f);
}

void BM_HudRefresh(benchmark::State& state) {
    const bool changing = state.range(0) != 0;
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    platform::Runtime runtime(options);
    RegisterBattleTypes(platform::TypeRegistry::instance());
    platform::Animator::SetLogging(false);
    const platform::Ref<BattleHudController> hud =
        platform::GameObject::Create("Hud")->AddComponent<BattleHudController>();
    hud_rig::Fill(*hud);
    hud->CardList->Init(2, kCards, 0);
    hud->OpponentCardList->Init(3, kCards);
    int frame = 0;
    for (int i = 0; i < 120; ++i) refresh(*hud, frame++, changing);
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        refresh(*hud, frame++, changing);
        // The slot views' own frame: the charge fill follows its target.
        for (int k = 0; k < kCards; ++k)
            if (const auto slot = hud->CardList->GetSlot(k)) slot->Tick();
    }
    bench::g_newCounting = false;
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(state.iterations());
    platform::Animator::SetLogging(true);
}
BENCHMARK(BM_HudRefresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
