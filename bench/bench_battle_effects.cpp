// The battle effects' frame and spawn: 200 live pooled particle effects and 50 bone followers per
// frame, and one engine event dispatched to a bound SpawnAtBoneAction whose pool was preloaded by the
// runner's PrepareAll (the instance goes back to the pool each time). Heap requests are counted.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_new_counter.h"
#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_types.h"
#include "game/battle_fx/effects/battle_action_runner.h"
#include "game/battle_fx/effects/battle_action_table.h"
#include "game/battle_fx/effects/battle_effect_types.h"
#include "game/battle_fx/effects/battle_particle_effect.h"
#include "game/battle_fx/effects/bone_follow_effect.h"
#include "game/battle_fx/effects/spawn_at_bone_action.h"
#include "game/framework/to_object_pool.h"
#include "game/framework/to_poolable_object.h"
#include "game/services/battle_event_hub.h"
#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace {

// Runs pooled battle effects inside a small runtime and reports the heap requests they make. World
// registers the types, gives both sides bone records and builds pooled templates through Prefab.
// One benchmark fills the pools and ticks the runtime; the other sends an event through the hub to
// a runner, which spawns from a pool, and hands the instance straight back. The object pool is
// reached through static calls, so its contents are reset while World and its runtime still exist.
constexpr float kFrame = 1.0f / 60.0f;

struct World {
    World() {
        RegisterBattleTypes(platform::TypeRegistry::instance());
        RegisterBattleEffectTypes(platform::TypeRegistry::instance());
        scene = platform::GameObject::Create("BattleScene")->AddComponent<BattleSceneController>();
        scene->setEnabled(false);  // the effects read it; its battle step is not measured
        // Sixty records per side cover the highest bone index used below, 50, taken by the last
        // follower.
        for (int side = 0; side < 2; ++side) scene->SetBoneTransforms(side, std::vector<BoneTransformRecord>(60));
        holder = platform::GameObject::Create("Prefabs");
        // Prefab hangs every template under this inactive holder, apart from the instances that
        // take part in the frame.
        holder->SetActive(false);
    }
    platform::Ref<platform::GameObject> Prefab(const char* name, int limit) {
        const platform::Ref<platform::GameObject> prefab = platform::GameObject::Create(name);
        prefab->transform().SetParent(&holder->transform());
        TOPoolableObject& pooled = *prefab->AddComponent<TOPoolableObject>();
        // Limit and preload count are equal, so a preloaded pool is already at its full size: 8
        // for the spark.
        pooled.poolLimit = limit;
        pooled.preloadCount = limit;
        return prefab;
    }

    // Declared first, so the runtime exists before the objects created in the constructor body and
    // is destroyed after the references below.
    platform::Runtime runtime;
    platform::Ref<BattleSceneController> scene;
    platform::Ref<platform::GameObject> holder;
};

void BM_LiveEffectsFrame(benchmark::State& state) {
    World world;
    const platform::Ref<platform::GameObject> effect = world.Prefab("Effect", 200);
    effect->AddComponent<platform::ParticleSystem>()->setLoop(true);
    effect->AddComponent<BattleParticleEffect>()->loop = true;
    const platform::Ref<platform::GameObject> follower = world.Prefab("Follower", 50);
    // The templates have all their components by now; anything added to them later would be absent
    // from the instances made here.
    for (int i = 0; i < 200; ++i) TOObjectPool::Instantiate(*effect);
    // The follow component is added to each instance because its settings differ: follower 49 gets
    // side 1 and bones 49 and 50.
    for (int i = 0; i < 50; ++i)
        TOObjectPool::Instantiate(*follower)->AddComponent<BoneFollowEffect>()->Setup(i % 2, i, i + 1, -1, false,
                                                                                   false, 0.5f);
    // One tick before counting lets the new objects do their first-frame work outside the
    // measurement.
    world.runtime.tick(kFrame);
    bench::CountFrames(state, [&] { world.runtime.tick(kFrame); });
    TOObjectPool::Reset();
}
BENCHMARK(BM_LiveEffectsFrame)->Unit(benchmark::kMicrosecond);

void BM_DispatchSpawnAtBone(benchmark::State& state) {
    World world;
    const platform::Ref<platform::GameObject> prefab = world.Prefab("Spark", 8);
    const auto action = platform::ScriptableObject::CreateInstance<SpawnAtBoneAction>();
    action->prefab = prefab;
    action->firstBone = 3;
    action->secondBone = 4;
    const auto table = platform::ScriptableObject::CreateInstance<BattleActionTable>();
    // The order matters: the definition goes in before Build, the built table joins the runner's
    // sets, and only then does PrepareAll go through them.
    table->Definitions.push_back({"evt_bench_spawn", action});
    table->Build();
    const platform::Ref<BattleActionRunner> runner =
        platform::GameObject::Create("Runner")->AddComponent<BattleActionRunner>();
    runner->Sets.push_back(table);
    runner->PrepareAll();
    BattleEventHub& hub = BattleEventHub::get_Instance();
    // The first take and return set up what later ones reuse.
    hub.Dispatch("evt_bench_spawn", 0, nullptr, 0);
    // The pool hands out its first parked instance: the one taken here is taken every time.
    platform::GameObject* spawned = nullptr;
    // Parked instances report themselves available and an object without a pool is passed over, so
    // what is left is the instance the dispatch has just taken.
    for (const platform::Ref<TOPoolableObject>& each : platform::Object::FindObjectsOfType<TOPoolableObject>())
        if (each->pool() && !each->available()) spawned = &each->gameObject();
    if (!spawned) {
        state.SkipWithError("nothing was spawned");
        return;
    }
    // Returns the instance so that the loop starts with it parked, as every later iteration does.
    TOObjectPool::Destroy(*spawned);
    long long spawns = 0;
    bench::g_newAllocations = 0;
    bench::g_newCounting = true;
    for (auto _ : state) {
        // The low bit of the count alternates the side: 0, 1, 0, 1.
        hub.Dispatch("evt_bench_spawn", static_cast<int>(spawns & 1), nullptr, 0);
        // Returning it through the same pointer works only while each dispatch takes this very
        // instance; an action that spawned two objects would leave one out of the pool.
        TOObjectPool::Destroy(*spawned);
        ++spawns;
    }
    bench::g_newCounting = false;
    state.counters["allocs_per_spawn"] =
        static_cast<double>(bench::g_newAllocations.load()) / static_cast<double>(spawns > 0 ? spawns : 1);
    // The runner lets go of what it prepared before its table is destroyed, and the pools are
    // emptied last.
    runner->ReleaseAll();
    platform::Object::DestroyImmediate(table);
    TOObjectPool::Reset();
}
BENCHMARK(BM_DispatchSpawnAtBone)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
