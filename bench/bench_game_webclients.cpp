// The backend's web clients over the loopback HTTP server: 100 sequential WebRequestRoutine<T> round
// trips (requests per second), one PostJson of ten records from the call to its callback, and the line
// strip's render callback with 1,000 points (time per camera and frame; heap allocations per frame after
// the first).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "bench/bench_new_counter.h"
#include "game/backend/analytics/http_service.h"
#include "game/backend/misc/line_strip_renderer.h"
#include "game/backend/transport/web_request_client.h"
#include "bench_runtime_folder.h"
#include "loopback_http_server.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"

namespace {

namespace fs = std::filesystem;

// The benchmarks share one pattern: a Setup is built first, then the component under test on a
// fresh GameObject, and the work is driven from the benchmark's own loop. The two web benchmarks
// start a request against a server in the same process and wait in Until for a local flag that the
// callbacks set, so only one request is in flight at a time. The line strip benchmark has no
// callback to wait for and renders frames directly.
struct Setup : BenchRuntimeFolder {
    Setup() : BenchRuntimeFolder("bench-web-") {}
};

void BM_WebRequestRoundTrips(benchmark::State& state) {
    Setup setup;
    testing_http::LoopbackHttpServer server([](const testing_http::Request&) {
        return testing_http::Response{
            200, R"({"response":{"v":1},"auxiliar":{"walletUpdate":{"GO":5}}})", {}, {}};
    });
    auto* client = platform::GameObject::Create("Backend")->AddComponent<WebRequestClient>().get();
    client->Configure(server.url(""), nullptr);
    client->SessionKey = "bench";
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            bool done = false;
            // The success and the error callback both set done, so a failed request ends the wait
            // too and is counted like any other. They capture done by reference, which is valid
            // because the loop does not leave its scope before the flag is set.
            client->Send<ApiEnvelope<nlohmann::ordered_json>>(
                HttpMethod::POST, "/call", {}, {{"i", i}}, nullptr,
                [&](const WebResponse<ApiEnvelope<nlohmann::ordered_json>>&) { done = true; },
                [&](const WebResponse<>&) { done = true; }, true);
            setup.Until([&] { return done; });
        }
    }
    // One iteration is 100 requests, so 20 iterations are reported as 2,000 items.
    state.SetItemsProcessed(state.iterations() * 100);
}
// Wall-clock time is used because CPU time of this thread would leave out the time it spends
// blocked on a response.
BENCHMARK(BM_WebRequestRoundTrips)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PostJsonTenRecords(benchmark::State& state) {
    Setup setup;
    testing_http::LoopbackHttpServer server([](const testing_http::Request&) {
        return testing_http::Response{200, "ok", {}, {}};
    });
    auto* service = platform::GameObject::Create("Analytics")->AddComponent<HttpService>().get();
    service->BaseUrl = server.url("");
    service->SessionCookie = "bench";
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (int i = 0; i < 10; ++i)
        records.push_back({{"event", "battle_end"}, {"index", i}, {"score", 1000 + i}});
    // The array is serialised once, before the loop, so the timed part starts from finished text.
    const std::string json = records.dump();
    for (auto _ : state) {
        bool done = false;
        service->PostJson(
            json, [&](const std::string&) { done = true; }, [&](const std::string&) { done = true; });
        setup.Until([&] { return done; });
    }
}
BENCHMARK(BM_PostJsonTenRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LineStripRender(benchmark::State& state) {
    Setup setup;
    auto* line = platform::GameObject::Create("Line")->AddComponent<LineStripRenderer>().get();
    line->LineMaterial = platform::Material::Create(platform::Ref<platform::Shader>());
    // The points run along x while y jumps between 0 and 12: i = 0, 1, 2, 3 give y = 0, 7, 1, 8.
    for (int i = 0; i < 1000; ++i)
        line->AddPoint(static_cast<float>(i), static_cast<float>((i * 7) % 13), 0.0f);
    platform::GameObject::Create("Camera")->AddComponent<platform::Camera>();
    platform::Camera::RenderAll();  // the first frame sizes the snapshots
    platform::GL::Reset();
    long long allocations = 0;
    for (auto _ : state) {
        // The counter restarts for each frame and counts only around RenderAll. The per-frame
        // figures are summed, so 500 allocations over 250 frames are reported as 2.
        bench::g_newAllocations = 0;
        bench::g_newCounting = true;
        platform::Camera::RenderAll();
        bench::g_newCounting = false;
        allocations += bench::g_newAllocations.load();
    }
    state.counters["vertices"] = static_cast<double>(line->get_Vertices().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LineStripRender)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
