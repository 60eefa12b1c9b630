// The analytics tracker: TrackEvent of a battle result (common fields, serialisation, queueing), one
// upload batch of ten records (serialised, then taken off the queue by the success), and the queue file
// of 100 records written and read back. One thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "game/backend/analytics/battle_result_event.h"
#include "game/backend/analytics_tracker.h"
#include "platform/core/runtime.h"
#include "tests/game/backend/analytics_test_services.h"

namespace {

namespace fs = std::filesystem;

// Each benchmark builds its own Setup: a fresh temporary folder, a runtime whose data directory is
// that folder, and test services whose tracker keeps its queue file there. The parts depend on one
// another in that order, so the destructor takes them down in reverse and removes the folder last.
// The benchmarks work on the tracker's Queue directly: Fill puts events in through TrackEvent, and
// clearing or refilling between iterations happens with the timer paused.
struct Setup {
    Setup() : folder(fs::temp_directory_path() / ("bench-analytics-" + std::to_string(std::random_device()()))) {
        fs::create_directories(folder);
        platform::RuntimeOptions options;
        options.dataDirectory = folder;
        runtime = std::make_unique<platform::Runtime>(options);
        // The locator is process-wide: emptied before the services are built and again after they
        // are gone, it carries no registrations from one benchmark into the next.
        ServiceLocator::Clear();
        services = std::make_unique<AnalyticsTestServices>();
        services->tracker->QueueFilePath = (folder / AnalyticsTracker::kQueueFileName).string();
    }
    ~Setup() {
        services.reset();
        ServiceLocator::Clear();
        runtime.reset();
        fs::remove_all(folder);
    }
    AnalyticsTracker& tracker() { return *services->tracker; }
    void Fill(int n) {
        // Starts from an empty queue, so records left by the previous iteration do not add to the
        // n new ones.
        tracker().Queue.clear();
        BattleResultEvent event;
        event.FighterId = "12";
        event.Result = "Win";
        for (int i = 0; i < n; ++i) AnalyticsTracker::TrackEvent(tracker(), event);
    }

    fs::path folder;
    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<AnalyticsTestServices> services;
};

void BM_TrackBattleResult(benchmark::State& state) {
    Setup setup;
    BattleResultEvent event;
    event.FighterId = "12";
    event.FighterKey = "striker";
    event.Result = "Win";
    event.TeamId.reset();
    for (auto _ : state) {
        AnalyticsTracker::TrackEvent(setup.tracker(), event);
        state.PauseTiming();
        // Without this the queue would grow by one record per iteration and later iterations would
        // run against a longer list.
        setup.tracker().Queue.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrackBattleResult)->Unit(benchmark::kMicrosecond);

void BM_UploadBatchOfTen(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        state.PauseTiming();
        // One record more than the batch, so the success removes ten from a queue that does not
        // end up empty. The batch is a copy, taken before the removal.
        setup.Fill(11);
        state.ResumeTiming();
        const AnalyticsTracker::RecordList batch(setup.tracker().Queue.begin(), setup.tracker().Queue.begin() + 10);
        benchmark::DoNotOptimize(AnalyticsTracker::ToJson(batch));
        setup.tracker().OnUploadSucceeded(batch);
    }
}
BENCHMARK(BM_UploadBatchOfTen)->Unit(benchmark::kMicrosecond);

void BM_PersistQueue100(benchmark::State& state) {
    Setup setup;
    setup.Fill(100);
    for (auto _ : state) setup.tracker().PersistQueue();
}
BENCHMARK(BM_PersistQueue100)->Unit(benchmark::kMicrosecond);

void BM_LoadQueue100(benchmark::State& state) {
    Setup setup;
    setup.Fill(100);
    for (auto _ : state) {
        state.PauseTiming();
        setup.tracker().PersistQueue();
        // Memory is emptied once the file is written, so the timed load starts with no records in
        // the queue.
        setup.tracker().Queue.clear();
        state.ResumeTiming();
        setup.tracker().LoadQueue();
    }
}
BENCHMARK(BM_LoadQueue100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
