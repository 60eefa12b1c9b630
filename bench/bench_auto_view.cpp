// The auto-play inspection panel's per-frame refresh while the opponent replays one clip: time per
// frame and heap allocations per frame once the controller and the clip are shown.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_new_counter.h"
#include "game/battle/fighter_auto_view.h"
#include "game/data/master_data_store.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/auto_play_match.h"

namespace {

// Sets up a match whose opponent replays the fifth of nine identical clips, then times the view's
// Refresh while that clip's time moves on by 1/60 s per iteration. The master data store is a
// singleton, so it is reset before the rows are filled in and again at the end. The view's texts,
// clip item and gauge are wired by hand before the first Refresh, and the current clip is chosen
// only after the match has been created.
void BM_FighterAutoViewRefreshWhileOneClipReplays(benchmark::State& state) {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    platform::Runtime runtime(std::move(options));
    MasterDataStore::ResetInstance();
    RarityRow rarity;
    rarity.rarity = 2;
    MasterDataStore::Instance().Rarities.Set(2, std::make_shared<RarityDefinition>(rarity));
    FighterRow row;
    row.id = 1001;
    row.key = "f1001";
    row.rarity = 2;
    const auto definition = std::make_shared<FighterDefinition>(row);

    auto panel = platform::GameObject::Create("Panel");
    auto view = panel->AddComponent<FighterAutoView>();
    view->FighterIdText = panel->AddComponent<platform::Text>();
    view->ClipCountText = platform::GameObject::Create("Count")->AddComponent<platform::Text>();
    auto clipObject = platform::GameObject::Create("Clip");
    view->CurrentClip = clipObject->AddComponent<AutoClipItemView>();
    view->CurrentClip->Gauge = clipObject->AddComponent<platform::Image>();
    view->CurrentClip->IndexText = platform::GameObject::Create("Index")->AddComponent<platform::Text>();

    auto controller = std::make_shared<FighterAutoController>();
    controller->set_FighterId(1001);
    for (int i = 0; i < 9; ++i) {
        auto clip = std::make_shared<AutoClip>();
        AutoSample sample;
        sample.Input = 0x20;
        // 600 frames over 10 s is 60 per second, which agrees with the 1/60 s step of the timed
        // loop.
        sample.Frames = 600;
        sample.Duration = 10.0f;
        clip->Samples = {sample};
        clip->Situation = std::make_shared<AutoSituation>();
        controller->Clips.push_back(clip);
    }
    auto match = MatchReplayingOpponent(definition, controller);
    // The battle's start reset the controller: the replay begins now.
    controller->CurrentClip = controller->Clips[4];
    // The first refresh shows the controller and the clip; the measured frames only move the gauge.
    view->Refresh(match);

    long long frames = 0;
    // The count is cleared and switched on only after the first Refresh, so requests made during
    // setup stay out of it.
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        controller->CurrentClip->Time += 1.0f / 60.0f;
        // Rewinding past 9 s keeps the clip short of its 10 s sample, so the loop never runs it to
        // its end.
        if (controller->CurrentClip->Time > 9.0f) controller->CurrentClip->Time = 0.0f;
        view->Refresh(match);
        benchmark::DoNotOptimize(view->CurrentClip->Gauge->fillAmount());
        ++frames;
    }
    // Counting stops before the counter entry below is created, since its name and map node may
    // themselves request memory.
    bench::g_newCounting = false;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(frames) : 0.0;
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_FighterAutoViewRefreshWhileOneClipReplays);

}  // namespace

BENCHMARK_MAIN();
