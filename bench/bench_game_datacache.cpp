// Worker jobs, the main-thread dispatcher and the data cache: Enqueue from 8 threads (actions per
// second over all threads), Run to Wait latency, WhenAll of 1,000 running jobs (each job a thread of its
// own), ComputeMd5 (MB/s), LoadCachedText of a 5 MB table (digest check included), Unzip of a 10 MB
// archive, and DownloadToFile over the loopback server (MB/s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/data/data_cache_manager.h"
#include "game/data/data_manifest.h"
#include "game/framework/dispatcher_job.h"
#include "game/framework/main_thread_dispatcher.h"
#include "game/framework/web_request_component.h"
#include "game/framework/zip_utility.h"
#include "bench_runtime_folder.h"
#include "loopback_http_server.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace {

namespace fs = std::filesystem;

// Times background jobs and the file side of the data cache. Benchmarks that need a runtime or
// files on disk create this set-up, which supplies both; the enqueue run shares one between its
// threads through globals, and a one-iteration benchmark registered right after it releases them.
// Inputs come from a seeded generator, so every run handles the same bytes. Work that finishes on
// other threads is measured in wall time, and the download loop has to tick the runtime itself to
// see its callbacks.
struct Setup : BenchRuntimeFolder {
    Setup() : BenchRuntimeFolder("bench-cache-") {}
};

// Bytes that compress about as well as the JSON tables do.
std::string TableText(std::size_t size) {
    std::string text;
    text.reserve(size);
    // The fixed seed gives the same text for a given size on every call, so digests and
    // compression do not vary between runs.
    std::mt19937 random(7);
    while (text.size() < size)
        text += "{\"id\":" + std::to_string(random() % 100000) + ",\"name\":\"n" + std::to_string(random()) +
                "\"},";
    // The last row may overshoot the size, so the text is cut and can end in the middle of a row;
    // callers need the exact byte count, not valid JSON.
    text.resize(size);
    return text;
}

// Global because the library runs the benchmark function once per thread and all eight must reach
// the same dispatcher. It outlives that function and is released by BM_EnqueueTeardown.
std::unique_ptr<Setup> enqueueSetup;
// Borrowed pointer, valid only while enqueueSetup lives. Thread 0 writes it before the timed loop,
// and the library holds all threads at the loop's start, so the others read it only once it is
// set.
MainThreadDispatcher* enqueueTarget = nullptr;

void BM_EnqueueFrom8Threads(benchmark::State& state) {
    if (state.thread_index() == 0) {
        enqueueSetup = std::make_unique<Setup>();
        enqueueTarget = MainThreadDispatcher::Initialize().get();
    }
    // No frame is run here, so the queued actions are not drained by a tick; the fixed iteration
    // count below bounds the backlog to 8 * 200,000 = 1.6 million empty actions.
    for (auto _ : state) enqueueTarget->Enqueue([] {});
    state.SetItemsProcessed(state.iterations());
    // The library sums user counters over the threads, so only one thread sets this; eight would
    // report 64.
    if (state.thread_index() == 0) {
        state.counters["threads"] = static_cast<double>(state.threads());
    }
}
BENCHMARK(BM_EnqueueFrom8Threads)->Threads(8)->Iterations(200000)->UseRealTime();

// Clean-up in the form of a benchmark. Benchmarks run in the order they are registered, so this
// ends the shared runtime before later ones create their own. Run alone, it finds both globals
// already empty.
void BM_EnqueueTeardown(benchmark::State& state) {
    for (auto _ : state) {
        enqueueTarget = nullptr;
        enqueueSetup.reset();
    }
}
BENCHMARK(BM_EnqueueTeardown)->Iterations(1);

void BM_RunToWaitLatency(benchmark::State& state) {
    for (auto _ : state) DispatcherJob::Run([] {})->Wait();
    state.counters["threads"] = 2;
}
// Wall time, because the caller mostly waits and its own processor time would hide the latency.
BENCHMARK(BM_RunToWaitLatency)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WhenAllOf1000Jobs(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<DispatcherJob::Ptr> jobs;
        jobs.reserve(1000);
        for (int i = 0; i < 1000; ++i) jobs.push_back(DispatcherJob::Run([] {}));
        DispatcherJob::WhenAll(jobs)->Wait();
    }
    // The 1,000 jobs and the thread that waits for them.
    state.counters["threads"] = 1001;
}
BENCHMARK(BM_WhenAllOf1000Jobs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ComputeMd5(benchmark::State& state) {
    const std::string text = TableText(1 << 20);
    for (auto _ : state) benchmark::DoNotOptimize(DataCacheManager::ComputeMd5(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ComputeMd5);

void BM_LoadCachedText5MB(benchmark::State& state) {
    Setup setup;
    DataCacheManager cache;
    // Has to come before the files are written, since the paths below are read back from the cache
    // object.
    cache.PreparePaths();
    const std::string text = TableText(5 << 20);
    DataManifest manifest;
    manifest.Version = "v1";
    // The digest is taken from the very text written below, so the load's check passes and the
    // full digest cost is part of each iteration.
    manifest.Files.push_back({"Cards", DataCacheManager::ComputeMd5(text), "Cards.json"});
    // The stream is a temporary: it is flushed and closed at the end of the statement, so the file
    // is complete before the loop reads it.
    std::ofstream(DataCacheManager::FilePath(cache.get_CacheFolder(), "Cards"), std::ios::binary) << text;
    std::ofstream(DataCacheManager::FilePath(cache.get_CacheFolder(), DataCacheManager::kManifestName),
                  std::ios::binary)
        << manifest.ToJson();
    std::ofstream(cache.get_VersionFile()) << "v1";
    for (auto _ : state) {
        auto loaded = cache.LoadCachedText("Cards");
        if (!loaded) state.SkipWithError("the table failed its check");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadCachedText5MB)->Unit(benchmark::kMillisecond);

void BM_Unzip10MB(benchmark::State& state) {
    Setup setup;
    fs::create_directories(setup.folder / "tables");
    std::vector<std::string> files;
    for (int i = 0; i < 10; ++i) {
        const fs::path file = setup.folder / "tables" / ("Table" + std::to_string(i) + ".json");
        std::ofstream(file, std::ios::binary) << TableText(1 << 20);
        files.push_back(file.string());
    }
    const std::string archive = (setup.folder / "data.zip").string();
    ZipUtility::Zip(archive, files);
    const std::string out = (setup.folder / "out").string();
    // Every iteration uses the same output folder, so from the second one on the files already
    // exist there.
    for (auto _ : state) ZipUtility::Unzip(archive, out);
    // Counts unpacked bytes, ten files of 1 MiB, not the size of the archive.
    state.SetBytesProcessed(state.iterations() * (10 << 20));
}
BENCHMARK(BM_Unzip10MB)->Unit(benchmark::kMillisecond);

// Returns empty strings for path and base address, as the benchmark hands DownloadToFile a whole
// URL.
class Downloader : public WebRequestComponent {
public:
    std::string get_Path() const override { return {}; }
    std::string get_BaseUrl() const override { return {}; }
};

void BM_DownloadToFile(benchmark::State& state) {
    Setup setup;
    const std::string body = TableText(8 << 20);
    // The handler answers every request with the same body and holds it by reference, so the body
    // must be declared before the server.
    testing_http::LoopbackHttpServer server([&](const testing_http::Request&) {
        testing_http::Response response;
        response.body = body;
        return response;
    });
    auto* downloader = platform::GameObject::Create("Downloader")->AddComponent<Downloader>().get();
    int index = 0;
    for (auto _ : state) {
        // The callbacks write to this local, which is why the iteration does not end before one of
        // them has set it, on success or on error.
        bool done = false;
        const std::string target = (setup.folder / ("file" + std::to_string(index++))).string();
        downloader->DownloadToFile(
            server.url("/file"), target, [&](const std::string&) { done = true; },
            [&](const std::string& error) {
                state.SkipWithError(error.c_str());
                done = true;
            });
        while (!done) {
            std::this_thread::yield();
            // The callbacks arrive through the runtime's frames, so waiting without ticking would
            // never end. A zero step runs a frame without moving time on.
            setup.runtime->tick(0.0f);
        }
        state.PauseTiming();
        // Removes the file off the clock, so the disk holds one 8 MiB download at a time.
        fs::remove(target);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_DownloadToFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
