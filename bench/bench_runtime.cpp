// Runtime costs: destroys that must stay linear in what goes (a 16,000 figure at most 2.2 times its
// 8,000 figure), instantiate, document load, messages and the Update pass. Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/game_object_util.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;

// Times only the measured part of an iteration; set-up and tear-down stay outside.
template <class F>
void Timed(benchmark::State& state, F&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

std::unique_ptr<Runtime> NewRuntime() {
    RuntimeOptions options;
    options.clock = std::make_shared<ManualClock>();
    return std::make_unique<Runtime>(std::move(options));
}

void DestroyRoots(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto runtime = NewRuntime();
        std::vector<Ref<GameObject>> roots;
        roots.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) roots.push_back(GameObject::Create("r"));
        Timed(state, [&] {
            for (auto& root : roots) Object::Destroy(root);
            runtime->tick(kFrame);
        });
        runtime.reset();
    }
}

// One root with N - 1 descendants, four children per node.
void DestroyTree(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto runtime = NewRuntime();
        std::vector<Ref<GameObject>> nodes{GameObject::Create("root")};
        for (int i = 1; i < n; ++i) {
            nodes.push_back(GameObject::Create("n"));
            nodes.back()->transform().SetParent(&nodes[static_cast<std::size_t>((i - 1) / 4)]->transform(), false);
        }
        Timed(state, [&] {
            Object::Destroy(nodes.front());
            runtime->tick(kFrame);
        });
        runtime.reset();
    }
}

void DestroyChildren(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto runtime = NewRuntime();
        Ref<GameObject> parent = GameObject::Create("parent");
        for (int i = 0; i < n; ++i) GameObject::Create("c")->transform().SetParent(&parent->transform(), false);
        Timed(state, [&] {
            GameObjectUtil::DestroyChildren(parent->transform());
            runtime->tick(kFrame);
        });
        runtime.reset();
    }
}

void SceneChange(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto runtime = NewRuntime();
        SceneManager::RegisterScene("Full", [n] {
            for (int i = 0; i < n; ++i) GameObject::Create("o");
        });
        SceneManager::RegisterScene("Empty", [] {});
        SceneManager::LoadScene("Full");
        runtime->tick(kFrame);
        Timed(state, [&] {
            SceneManager::LoadScene("Empty");
            runtime->tick(kFrame);
        });
        runtime.reset();
    }
}

class Counter : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

void UpdatePass(benchmark::State& state) {
    auto runtime = NewRuntime();
    for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<Counter>();
    runtime->tick(kFrame);
    for (auto _ : state) runtime->tick(kFrame);
}

// The median of several repetitions: the machine may be busy with other work.
#define DESTROY_SIZES                                                                              \
    ->Arg(1000)->Arg(4000)->Arg(8000)->Arg(16000)->UseManualTime()->Repetitions(7)->ReportAggregatesOnly(true) \
        ->Unit(benchmark::kMillisecond)
BENCHMARK(DestroyRoots) DESTROY_SIZES;
BENCHMARK(DestroyTree) DESTROY_SIZES;
BENCHMARK(DestroyChildren) DESTROY_SIZES;
BENCHMARK(SceneChange) DESTROY_SIZES;
BENCHMARK(UpdatePass)->Unit(benchmark::kMillisecond);

// Keeps each run's time so the scaling ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        }
    }
    void printRatios() const {
        for (const char* name : {"DestroyRoots", "DestroyTree", "DestroyChildren", "SceneChange"}) {
            const auto big = times_.find(std::string(name) + "/16000");
            const auto half = times_.find(std::string(name) + "/8000");
            if (big == times_.end() || half == times_.end() || half->second <= 0.0) continue;
            const double ratio = big->second / half->second;
            std::printf("%-16s 16000: %8.3f ms  8000: %8.3f ms  ratio %.2f (target <= 2.2) %s\n", name,
                        big->second, half->second, ratio, ratio <= 2.2 ? "ok" : "TOO SLOW");
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
