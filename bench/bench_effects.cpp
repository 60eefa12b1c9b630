// Effect component figures: four weapon trails with the defaults swinging every frame (Update plus
// LateUpdate through the player loop) with their heap allocations per frame, beside an empty frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_new_counter.h"
#include "game/debug/effects/weapon_trail.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/render/shader.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<platform::Runtime> NewRuntime() {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    return std::make_unique<platform::Runtime>(std::move(options));
}

void BM_EmptyFrame(benchmark::State& state) {
    auto runtime = NewRuntime();
    runtime->tick(kFrame);
    bench::CountFrames(state, [&] { runtime->tick(kFrame); });
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_FourWeaponTrails(benchmark::State& state) {
    auto runtime = NewRuntime();
    const Ref<platform::Material> material = platform::Material::Create(platform::Shader::Find("Standard"));
    std::vector<Ref<GameObject>> weapons;
    for (int i = 0; i < 4; ++i) {
        const Ref<GameObject> weapon = GameObject::Create("Weapon");
        const Ref<GameObject> hilt = GameObject::Create("Hilt");
        const Ref<GameObject> tip = GameObject::Create("Tip");
        hilt->transform().SetParent(&weapon->transform());
        tip->transform().SetParent(&weapon->transform());
        tip->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        const Ref<WeaponTrail> trail = weapon->AddComponent<WeaponTrail>();
        trail->startAnchor = &hilt->transform();
        trail->endAnchor = &tip->transform();
        trail->material = material;
        trail->separateObject = i % 2 == 1;
        weapons.push_back(weapon);
    }
    float angle = 0.0f;
    auto swing = [&] {
        angle += 0.1f;
        for (const Ref<GameObject>& weapon : weapons) weapon->transform().setPosition({std::cos(angle), 0.0f, std::sin(angle)});
        runtime->tick(kFrame);
    };
    // Past the first frames the records come from the pool and the mesh arrays are sized.
    for (int i = 0; i < 30; ++i) swing();
    bench::CountFrames(state, swing);
}
BENCHMARK(BM_FourWeaponTrails)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
