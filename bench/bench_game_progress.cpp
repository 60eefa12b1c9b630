// The progress models: building and linking a story arc of 50 chapters of 20 nodes, and the live-event
// countdown text asked for every frame (its allocations counted).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_new_counter.h"
#include "game/data/live_event_model.h"
#include "game/data/master_data_store.h"
#include "game/data/story_arc.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"

namespace {

constexpr int kChapters = 50;
constexpr int kNodesPerChapter = 20;

platform::ManualClock* g_clock = nullptr;

platform::Runtime& Runtime() {
    static platform::Runtime runtime([] {
        platform::RuntimeOptions options;
        auto clock = std::make_shared<platform::ManualClock>(
            std::chrono::system_clock::time_point(std::chrono::seconds(1798372800)));
        g_clock = clock.get();
        options.clock = clock;
        return options;
    }());
    return runtime;
}

// Each chapter a chain (diamonds false) or a chain of diamonds, even node k leading to k + 1 and k + 2
// (its depths are walked once per path: about 2^10 visits a chapter); the last node is the end.
void FillStory(bool diamonds) {
    MasterDataStore::ResetInstance();
    MasterDataStore& store = MasterDataStore::Instance();
    StoryArcRow arc;
    arc.id = 1;
    store.StoryArcs.Set(1, std::make_shared<StoryArcDefinition>(arc));
    for (int c = 0; c < kChapters; ++c) {
        ChapterRow chapter;
        chapter.id = 100 + c;
        chapter.arcId = 1;
        chapter.tier = c / 5;
        chapter.followingChapterIds = {101 + c};
        store.Chapters.Set(chapter.id, std::make_shared<ChapterDefinition>(chapter));
        for (int n = 0; n < kNodesPerChapter; ++n) {
            StoryNodeRow node;
            node.nodeId = chapter.id * 100 + n;
            node.chapterId = chapter.id;
            if (n + 1 < kNodesPerChapter) node.followingNodeIds.push_back(node.nodeId + 1);
            if (diamonds && n + 2 < kNodesPerChapter && n % 2 == 0)
                node.followingNodeIds.push_back(node.nodeId + 2);
            store.StoryNodes.Set(node.nodeId, std::make_shared<StoryNodeDefinition>(node));
        }
    }
}

void BM_BuildAndLinkStoryArc(benchmark::State& state) {
    Runtime();
    FillStory(state.range(0) != 0);
    const MasterDataStore& store = MasterDataStore::Instance();
    const auto definition = store.StoryArcs[1];
    for (auto _ : state) {
        StoryArc arc(definition);
        arc.Init(store);
        benchmark::DoNotOptimize(arc.Chapters.back()->MaxDepth);
    }
    state.counters["nodes"] = kChapters * kNodesPerChapter;
    MasterDataStore::ResetInstance();
}
BENCHMARK(BM_BuildAndLinkStoryArc)->ArgName("diamonds")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One call per 60 Hz frame; the text changes once a minute.
void BM_CountdownTextPerFrame(benchmark::State& state) {
    Runtime();
    MasterDataStore::ResetInstance();
    LiveEventRecord record{"ev", 1, "2026-12-20T00:00:00Z", "2026-12-29T03:20:30Z"};
    LiveEventModel event(record, nullptr);
    std::string text;
    event.GetCountdownText(text);
    long long frames = 0;
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        g_clock->advance(1.0 / 60.0);
        event.GetCountdownText(text);
        benchmark::DoNotOptimize(text.data());
        ++frames;
    }
    bench::g_newCounting = false;
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(frames);
    // A minute is 3600 frames: a rebuilt text allocates at most once per minute boundary.
    state.counters["frames_per_minute"] = 3600;
}
BENCHMARK(BM_CountdownTextPerFrame);

}  // namespace

BENCHMARK_MAIN();
