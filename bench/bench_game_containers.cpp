// The buffer list's stable bubble sort on random and nearly sorted items, and one instantiate/destroy
// cycle of a pooled prefab against an ordinary one.
#include <benchmark/benchmark.h>

#include <optional>
#include <random>

#include "game/framework/buffer_list.h"
#include "game/framework/to_object_pool.h"
#include "platform/core/runtime.h"

namespace {

// The generator has a fixed seed, so a given count and shape yields the same list on every run.
// SortItems rebuilds that list with the timer paused before each sort, since sorting works in
// place and a second pass would meet sorted data. PoolCycle runs one identical create, destroy and
// tick cycle for both prefabs; they differ only in the TOPoolableObject component.
BufferList<int> MakeItems(int count, bool nearlySorted) {
    std::mt19937 random(7);
    BufferList<int> list;
    for (int i = 0; i < count; ++i) list.Add(nearlySorted ? i : static_cast<int>(random() % 100000));
    // Nearly sorted: one in a hundred items swapped with its neighbour.
    if (nearlySorted)
        for (int i = 0; i + 1 < count; i += 100) std::swap(list[i], list[i + 1]);
    return list;
}

void SortItems(benchmark::State& state, bool nearlySorted) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        BufferList<int> list = MakeItems(count, nearlySorted);
        state.ResumeTiming();
        list.Sort([](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); });
        benchmark::DoNotOptimize(list[0]);
    }
}

void BM_SortRandom(benchmark::State& state) {
    SortItems(state, false);
}
void BM_SortNearlySorted(benchmark::State& state) {
    SortItems(state, true);
}
// A bubble sort's work grows with the square of the count: 100,000 random items can take up to
// 4,999,950,000 comparisons, so each size runs just once.
BENCHMARK(BM_SortRandom)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortNearlySorted)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void PoolCycle(benchmark::State& state, bool pooled) {
    std::optional<platform::Runtime> runtime(std::in_place);
    // The type is registered before AddComponent asks for it.
    TOPoolableObject::RegisterType(platform::TypeRegistry::instance());
    const platform::Ref<platform::GameObject> prefab = platform::GameObject::Create("Spark");
    if (pooled) prefab->AddComponent<TOPoolableObject>();
    for (auto _ : state) {
        platform::GameObject* made = TOObjectPool::Instantiate(*prefab);
        TOObjectPool::Destroy(*made);
        runtime->tick(0.0f);
    }
    // Empties the pool while the runtime its objects belong to still exists.
    TOObjectPool::Reset();
}

void BM_PooledCycle(benchmark::State& state) {
    PoolCycle(state, true);
}
void BM_OrdinaryCycle(benchmark::State& state) {
    PoolCycle(state, false);
}
BENCHMARK(BM_PooledCycle);
BENCHMARK(BM_OrdinaryCycle);

}  // namespace

BENCHMARK_MAIN();
