// The asset-bundle manager: one pump step with 1,000 operations in progress, and batches of 100
// bundles downloaded four at a time from a loopback server (bundles per second). Every thread counts:
// the transfers run on the transport's thread while the main thread pumps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/data/asset_bundle_loader.h"
#include "game/data/bundle_loader.h"
#include "loopback_http_server.h"
#include "platform/core/atomic_file.h"
#include "platform/core/bundle_store_writer.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/text_asset.h"

namespace {

// Store writes 100 small bundles, b0 to b99, into a temporary folder that serves twice: as the
// local source LoadManifest reads, and as the files behind the loopback server. AssetBundleLoader
// is used through static calls and so is shared by the benchmarks; LoadManifest resets it before
// setting it up, and each benchmark resets it again before its runtime goes. The pump benchmark
// calls Update directly, while the download benchmark ticks whole frames until the batch reports
// back.
constexpr float kFrame = 1.0f / 60.0f;

struct Store {
    Store() {
        std::random_device seed;
        root = std::filesystem::temp_directory_path() / ("bench-bundles-" + std::to_string(seed()));
        std::vector<platform::BundleStoreWriter::Bundle> bundles;
        for (int i = 0; i < 100; ++i) {
            const std::string name = "b" + std::to_string(i);
            // The raw strings stop inside an open quote that the next piece fills: first the
            // bundle's name, then 4,096 x characters as the text of its one asset, "a".
            bundles.push_back({name,
                               R"({"format":"asset-bundle","name":")" + name +
                                   R"(","assets":[{"name":"a","kind":"text","text":")" +
                                   std::string(4096, 'x') + "\"}]}",
                               {}});
            names.push_back(name);
        }
        platform::BundleStoreWriter::Write(root / "bundles", "linux", bundles);
    }
    ~Store() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
    std::vector<std::string> names;
};

std::unique_ptr<platform::Runtime> NewRuntime(const std::filesystem::path& data) {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    options.dataDirectory = data;
    return std::make_unique<platform::Runtime>(std::move(options));
}

// The paths and permissions are set between Reset and Initialize, so the start-up already works
// with them. The function returns once the manifest is loaded, which lets callers request bundles
// at once.
void LoadManifest(platform::Runtime& runtime, const Store& store) {
    AssetBundleLoader::Reset();
    AssetBundleLoader::SetStreamingAssetsPath(store.root);
    AssetBundleLoader::SetAllowLoopbackHttp(true);
    AssetBundleLoader::SetSourceDirectory("bundles");
    AssetBundleLoader::Initialize();
    while (!AssetBundleLoader::get_IsManifestLoaded()) runtime.tick(kFrame);
}

void BM_PumpWith1000Operations(benchmark::State& state) {
    Store store;
    auto runtime = NewRuntime(store.root / "data");
    LoadManifest(*runtime, store);
    // Without a new frame the shipped-file fetch never finishes, so every load stays in the pump.
    for (int i = 0; i < 1000; ++i)
        AssetBundleLoader::LoadAssetAsync(store.names[i % 50], "a", typeid(platform::TextAsset));
    for (auto _ : state) AssetBundleLoader::Update();
    // Reports how many operations are still there after the loop, which shows whether the pump
    // really worked on the intended load. The 1,000 requests cover 50 bundles, 20 for each.
    state.counters["operations"] = static_cast<double>(AssetBundleLoader::OperationsInProgress());
    AssetBundleLoader::Reset();
}
BENCHMARK(BM_PumpWith1000Operations)->Unit(benchmark::kMicrosecond);

void BM_Download100BundlesFourAtATime(benchmark::State& state) {
    Store store;
    testing_http::LoopbackHttpServer server([&](const testing_http::Request& request) {
        std::string error;
        // Drops the leading slash, so /b7 is read from bundles/b7; a file that cannot be read
        // becomes a 404.
        const auto bytes = platform::ReadWholeFile(store.root / "bundles" / request.target.substr(1), &error);
        return bytes ? testing_http::Response{200, *bytes, {}, {}} : testing_http::Response{404, "", {}, {}};
    });
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new data directory for each batch, data0, data1 and so on, so bundles stored by the
        // previous batch cannot stand in for downloads.
        auto runtime = NewRuntime(store.root / ("data" + std::to_string(run++)));
        LoadManifest(*runtime, store);
        // Switched only after the manifest has come from the local folder, so the timed part
        // fetches the bundles from the server.
        AssetBundleLoader::SetSourceUrl(server.url("/"));
        auto loader = platform::GameObject::Create("loader")->AddComponent<BundleLoader>();
        bool done = false;
        state.ResumeTiming();
        loader->LoadBundles(
            store.names, [&] { done = true; },
            [&](const std::string& e) {
                state.SkipWithError(e.c_str());
                // A failure ends the wait too; otherwise the loop below would go on ticking for a
                // completion that does not come.
                done = true;
            });
        while (!done) {
            runtime->tick(kFrame);
            // A short rest between frames leaves the processor to the transport and server threads
            // instead of spinning on the flag.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        state.PauseTiming();
        AssetBundleLoader::Reset();
        runtime.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Download100BundlesFourAtATime)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
