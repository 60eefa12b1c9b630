// Runtime costs that must stay linear in the objects they touch (destroys, coroutines, delayed calls,
// deactivation, execution order, child lists), then instantiate, document load, messages and the Update
// pass. Runs pinned to one core, times the scaling series in process CPU time, and prints, per scaling
// series, the median at 16,000 objects per object and its ratio to the 1,000 figure (linear is 16, quadratic
// 256; at most 20 passes).
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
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

// The process's CPU time (every thread's): on a busy machine wall time also counts other processes'
// slices, which long runs meet and short ones mostly miss, and that skews the scaling ratios.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class F>
void Timed(benchmark::State& state, F&& work) {
    const long faults = MinorFaults();
    const double start = ProcessSeconds();
    work();
    state.SetIterationTime(ProcessSeconds() - start);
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

void DestroyEach(const std::vector<Ref<GameObject>>& roots) {
    for (const auto& root : roots) Object::Destroy(root);
}

void DestroyRoots(benchmark::State& state) {
    TimedTeardown(
        state,
        [](int n, Runtime&) {
            std::vector<Ref<GameObject>> roots;
            for (int i = 0; i < n; ++i) roots.push_back(GameObject::Create("r"));
            return roots;
        },
        DestroyEach);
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

// A behaviour whose coroutine waits a frame at a time for as long as it lives.
class Looping : public Behaviour {
public:
    static Routine Loop() {
        for (;;) co_await NextFrame{};
    }
};

// Starts its coroutine in Start, as most game scripts do.
class StartsLooping : public Behaviour {
protected:
    void Start() override { StartCoroutine(Looping::Loop()); }
};

// Runs before order-0 behaviours.
class Early : public Behaviour {
public:
    static void Register() {
        TypeRegistry::instance().add<Early>("Bench.Early").base<Behaviour>().executionOrder(-100);
    }
};

class Pinged : public Behaviour {
public:
    void Ping() {}
    static void Register() {
        TypeRegistry::instance().add<Pinged>("Bench.Pinged").base<Behaviour>().method("Ping", &Pinged::Ping);
    }
};

// Each iteration builds with `build`, times `step`, then frees what is left untimed.
template <class Build, class Step>
void TimedStep(benchmark::State& state, Build build, Step step) {
    const int n = static_cast<int>(state.range(0));
    auto runtime = NewRuntime();
    for (auto _ : state) {
        auto made = build(n, *runtime);
        Timed(state, [&] { step(made, *runtime); });
        for (GameObject* object : runtime->allGameObjects()) {
            if (!object->transform().parent()) Object::Destroy(object);
        }
        runtime->tick(kFrame);
    }
}

std::vector<Ref<GameObject>> RootsWith(int n, const std::function<void(GameObject&)>& add) {
    std::vector<Ref<GameObject>> roots;
    for (int i = 0; i < n; ++i) {
        roots.push_back(GameObject::Create("r"));
        add(*roots.back());
    }
    return roots;
}

Ref<GameObject> ParentOf(int n, const std::function<void(GameObject&)>& add) {
    Ref<GameObject> parent = GameObject::Create("parent");
    for (int i = 0; i < n; ++i) {
        Ref<GameObject> child = GameObject::Create("c");
        child->transform().SetParent(&parent->transform(), false);
        add(*child);
    }
    return parent;
}

void DestroyCoroutineRoots(benchmark::State& state) {
    TimedTeardown(
        state,
        [](int n, Runtime&) {
            return RootsWith(
                n, [](GameObject& o) { o.AddComponent<Looping>()->StartCoroutine(Looping::Loop()); });
        },
        DestroyEach);
}

void DestroyInvokeRoots(benchmark::State& state) {
    Pinged::Register();
    TimedTeardown(
        state,
        [](int n, Runtime&) {
            return RootsWith(n, [](GameObject& o) { o.AddComponent<Pinged>()->Invoke("Ping", 60.0f); });
        },
        DestroyEach);
}

void DeactivateCoroutineParent(benchmark::State& state) {
    TimedStep(
        state,
        [](int n, Runtime&) {
            return ParentOf(
                n, [](GameObject& o) { o.AddComponent<Looping>()->StartCoroutine(Looping::Loop()); });
        },
        [](const Ref<GameObject>& parent, Runtime&) { parent->SetActive(false); });
}

void FirstFrameCoroutines(benchmark::State& state) {
    TimedStep(
        state,
        [](int n, Runtime&) { return RootsWith(n, [](GameObject& o) { o.AddComponent<StartsLooping>(); }); },
        [](const std::vector<Ref<GameObject>>&, Runtime& runtime) { runtime.tick(kFrame); });
}

void EarlyAfterOrderZero(benchmark::State& state) {
    Early::Register();
    TimedStep(
        state,
        [](int n, Runtime&) { return RootsWith(n, [](GameObject& o) { o.AddComponent<Counter>(); }).size(); },
        [](std::size_t n, Runtime&) {
            for (std::size_t i = 0; i < n; ++i) GameObject::Create("e")->AddComponent<Early>();
        });
}

void DestroyImmediateChildren(benchmark::State& state) {
    TimedStep(
        state,
        [](int n, Runtime&) {
            Ref<GameObject> parent = ParentOf(n, [](GameObject&) {});
            std::vector<Ref<GameObject>> children;
            for (int i = 0; i < n; ++i) children.emplace_back(parent->transform().GetChild(i).gameObject());
            return children;
        },
        [](const std::vector<Ref<GameObject>>& children, Runtime&) {
            for (const auto& child : children) Object::DestroyImmediate(child);
        });
}

void ReparentChildren(benchmark::State& state) {
    TimedStep(
        state,
        [](int n, Runtime&) {
            Ref<GameObject> parent = ParentOf(n, [](GameObject&) {});
            std::vector<Ref<GameObject>> moved{GameObject::Create("target")};
            for (int i = 0; i < n; ++i) moved.emplace_back(parent->transform().GetChild(i).gameObject());
            return moved;
        },
        [](const std::vector<Ref<GameObject>>& moved, Runtime&) {
            Transform& target = moved.front()->transform();
            for (std::size_t i = 1; i < moved.size(); ++i) moved[i]->transform().SetParent(&target, false);
        });
}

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

// The scaling series: the median of nine repetitions per size.
#define SCALING_SIZES                \
    ->Arg(1000)                      \
        ->Arg(4000)                  \
        ->Arg(8000)                  \
        ->Arg(16000)                 \
        ->UseManualTime()            \
        ->Iterations(3)              \
        ->Repetitions(9)             \
        ->ReportAggregatesOnly(true) \
        ->Unit(benchmark::kMillisecond)
BENCHMARK(DestroyRoots) SCALING_SIZES;
BENCHMARK(DestroyTree) SCALING_SIZES;
BENCHMARK(DestroyChildren) SCALING_SIZES;
BENCHMARK(SceneChange) SCALING_SIZES;
BENCHMARK(DestroyCoroutineRoots) SCALING_SIZES;
BENCHMARK(DestroyInvokeRoots) SCALING_SIZES;
BENCHMARK(DeactivateCoroutineParent) SCALING_SIZES;
BENCHMARK(FirstFrameCoroutines) SCALING_SIZES;
BENCHMARK(EarlyAfterOrderZero) SCALING_SIZES;
BENCHMARK(DestroyImmediateChildren) SCALING_SIZES;
BENCHMARK(ReparentChildren) SCALING_SIZES;
BENCHMARK(Instantiate1000)->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentLoad10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SendMessageOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdatePass)->Unit(benchmark::kMillisecond);

constexpr double kMaxRatio = 20.0;  // 16,000 against 1,000: linear is 16, quadratic 256

// Keeps each series' medians so the scaling can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            times_[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime();
        }
    }
    // Answers false when a series scales worse than the target.
    bool printRatios() const {
        bool ok = true;
        std::printf("\n%-26s %10s %10s %10s %10s %12s %7s  (target: ratio <= %.0f)\n", "series (median ms)", "1000",
                    "4000", "8000", "16000", "us/object", "ratio", kMaxRatio);
        for (const auto& [name, sizes] : times_) {
            const auto at = [&](const char* n) {
                const auto found = sizes.find(n);
                return found == sizes.end() ? 0.0 : found->second;
            };
            const double small = at("1000");
            const double big = at("16000");
            if (small <= 0.0 || big <= 0.0) continue;
            const double ratio = big / small;
            ok = ok && ratio <= kMaxRatio;
            std::printf("%-26s %10.3f %10.3f %10.3f %10.3f %12.3f %7.2f %s\n", name.c_str(), small,
                        at("4000"), at("8000"), big, big * 1000.0 / 16000.0, ratio,
                        ratio <= kMaxRatio ? "ok" : "TOO SLOW");
        }
        return ok;
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;
};

// Timings from one core: a thread that wanders between cores pays for cold caches in some runs only.
void PinToOneCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    int core = sched_getcpu();
    if (core < 0 || !CPU_ISSET(core, &allowed)) {
        for (core = 0; core < CPU_SETSIZE && !CPU_ISSET(core, &allowed); ++core) {
        }
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    if (sched_setaffinity(0, sizeof one, &one) == 0) std::printf("pinned to core %d\n", core);
}

}  // namespace

int main(int argc, char** argv) {
    PinToOneCore();
    // Repetitions of every size in random turns: a busy spell on the machine then falls on all sizes
    // alike instead of on one size's run of repetitions.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool ok = reporter.printRatios();
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
