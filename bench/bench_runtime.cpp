// Runtime costs: destroys that must stay linear in what goes (a 16,000 figure at most 2.2 times its
// 8,000 figure), instantiate, document load, messages and the Update pass. Prints the ratios of the
// fastest repetitions at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/game_object_util.h"
#include "platform/core/behaviour.h"
#include "platform/core/document_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace {

using namespace platform;

constexpr float kFrame = 1.0f / 60.0f;

// Times only the measured part of an iteration; set-up and tear-down stay outside.
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

template <class F>
void Timed(benchmark::State& state, F&& work) {
    const long faults = MinorFaults();
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["faults"] += static_cast<double>(MinorFaults() - faults);
}

std::unique_ptr<Runtime> NewRuntime() {
    RuntimeOptions options;
    options.clock = std::make_shared<ManualClock>();
    return std::make_unique<Runtime>(std::move(options));
}

// One runtime, as a running game has: each iteration `build` makes N objects and answers what
// `destroy` needs; only `destroy` and the frame that frees the objects are timed.
template <class Build, class Destroy>
void TimedTeardown(benchmark::State& state, Build build, Destroy destroy) {
    const int n = static_cast<int>(state.range(0));
    auto runtime = NewRuntime();
    SceneManager::RegisterScene("Full", [n] {
        for (int i = 0; i < n; ++i) GameObject::Create("o");
    });
    SceneManager::RegisterScene("Empty", [] {});
    for (auto _ : state) {
        auto made = build(n, *runtime);
        Timed(state, [&] {
            destroy(made);
            runtime->tick(kFrame);
        });
    }
}

void DestroyRoots(benchmark::State& state) {
    TimedTeardown(
        state,
        [](int n, Runtime&) {
            std::vector<Ref<GameObject>> roots;
            for (int i = 0; i < n; ++i) roots.push_back(GameObject::Create("r"));
            return roots;
        },
        [](const std::vector<Ref<GameObject>>& roots) {
            for (const auto& root : roots) Object::Destroy(root);
        });
}

// One root with N - 1 descendants, four children per node.
void DestroyTree(benchmark::State& state) {
    TimedTeardown(
        state,
        [](int n, Runtime&) {
            std::vector<Ref<GameObject>> nodes{GameObject::Create("root")};
            for (int i = 1; i < n; ++i) {
                nodes.push_back(GameObject::Create("n"));
                nodes.back()->transform().SetParent(&nodes[static_cast<std::size_t>((i - 1) / 4)]->transform(), false);
            }
            return nodes.front();
        },
        [](const Ref<GameObject>& root) { Object::Destroy(root); });
}

void DestroyChildren(benchmark::State& state) {
    TimedTeardown(
        state,
        [](int n, Runtime&) {
            Ref<GameObject> parent = GameObject::Create("parent");
            for (int i = 0; i < n; ++i) GameObject::Create("c")->transform().SetParent(&parent->transform(), false);
            return parent;
        },
        [](const Ref<GameObject>& parent) { GameObjectUtil::DestroyChildren(parent->transform()); });
}

// A single-mode load away from a scene of N objects.
void SceneChange(benchmark::State& state) {
    TimedTeardown(
        state,
        [](int, Runtime& runtime) {
            SceneManager::LoadScene("Full");
            runtime.tick(kFrame);
            return 0;
        },
        [](int) { SceneManager::LoadScene("Empty"); });
}

class Counter : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// A registered behaviour with a field and a message method, for copies, documents and messages.
class Cell : public Behaviour {
public:
    int value = 0;
    Ref<Cell> next;
    int pings = 0;
    void Ping() { ++pings; }
    static void Register() {
        TypeRegistry::instance().add<Cell>("Bench.Cell").base<Behaviour>().field("value", &Cell::value).field(
            "next", &Cell::next).method("Ping", &Cell::Ping);
    }
};

// 1,000 objects: a root with ten children of 99 descendants each (chains of three levels).
void Instantiate1000(benchmark::State& state) {
    Cell::Register();
    auto runtime = NewRuntime();
    Ref<GameObject> original = GameObject::Create("root");
    original->AddComponent<Cell>();
    int made = 1;
    for (int branch = 0; made < 1000; ++branch) {
        Ref<GameObject> top = GameObject::Create("branch");
        top->transform().SetParent(&original->transform(), false);
        top->AddComponent<Cell>()->next = original->GetComponent<Cell>();
        ++made;
        for (int i = 0; i < 98 && made < 1000; ++i, ++made) {
            Ref<GameObject> leaf = GameObject::Create("leaf");
            leaf->transform().SetParent(&top->transform(), false);
            leaf->AddComponent<Cell>()->value = i;
        }
    }
    original->SetActive(false);  // the copies stay asleep: only the copy is measured
    for (auto _ : state) {
        Ref<GameObject> copy = Object::Instantiate(original);
        benchmark::DoNotOptimize(copy.get());
        Object::DestroyImmediate(copy);
    }
}

// A scene document of 10,000 objects in 100 groups, each object with a registered component.
void DocumentLoad10000(benchmark::State& state) {
    Cell::Register();
    Json objects = Json::array();
    for (int group = 0; group < 100; ++group) {
        Json children = Json::array();
        for (int i = 0; i < 99; ++i) {
            children.push_back({{"name", "item"}, {"components", {{{"type", "Bench.Cell"}, {"fields", {{"value", i}}}}}}});
        }
        objects.push_back({{"id", group + 1}, {"name", "group"}, {"children", children},
                           {"components", {{{"type", "Bench.Cell"}, {"fields", {{"value", group}}}}}}});
    }
    const std::string text = Json{{"kind", "scene"}, {"objects", objects}}.dump();
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = NewRuntime();
        state.ResumeTiming();
        DocumentLoader::LoadScene(DocumentLoader::Parse(text, "bench"), "bench");
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
}

void SendMessageOnce(benchmark::State& state) {
    Cell::Register();
    auto runtime = NewRuntime();
    Ref<GameObject> object = GameObject::Create("o");
    for (int i = 0; i < 4; ++i) object->AddComponent<Cell>();
    for (auto _ : state) object->SendMessage("Ping");
}

void UpdatePass(benchmark::State& state) {
    auto runtime = NewRuntime();
    for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<Counter>();
    runtime->tick(kFrame);
    for (auto _ : state) runtime->tick(kFrame);
}

// The fastest of several repetitions: on a shared machine other work only ever adds time.
double Fastest(const std::vector<double>& times) {
    return times.empty() ? 0.0 : *std::min_element(times.begin(), times.end());
}
#define DESTROY_SIZES                                                                                \
    ->Arg(1000)->Arg(4000)->Arg(8000)->Arg(16000)->UseManualTime()->Iterations(20)->Repetitions(9)->ComputeStatistics( \
        "min", Fastest)                                                                              \
        ->ReportAggregatesOnly(true)                                                                 \
        ->Unit(benchmark::kMillisecond)
BENCHMARK(DestroyRoots) DESTROY_SIZES;
BENCHMARK(DestroyTree) DESTROY_SIZES;
BENCHMARK(DestroyChildren) DESTROY_SIZES;
BENCHMARK(SceneChange) DESTROY_SIZES;
BENCHMARK(Instantiate1000)->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentLoad10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SendMessageOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdatePass)->Unit(benchmark::kMillisecond);

// Keeps each run's time so the scaling ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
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
