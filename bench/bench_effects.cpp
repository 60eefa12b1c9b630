// Effect component figures: four weapon trails with the defaults swinging every frame (Update plus
// LateUpdate through the player loop) with their heap allocations per frame, beside an empty frame;
// the wave deformer on a 100 x 100 vertex grid; the frame-driven texture effects together.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench_new_counter.h"
#include "game/debug/effects/flipbook_animator.h"
#include "game/debug/effects/graphic_texture_scroller.h"
#include "game/debug/effects/texture_scroller.h"
#include "game/debug/effects/wave_mesh_deformer.h"
#include "game/debug/effects/weapon_trail.h"
#include "game/debug/visual/procedural_mesh_builder.h"
#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/ui/image.h"

namespace {

using platform::GameObject;
using platform::Ref;

constexpr float kFrame = 1.0f / 60.0f;

// Gives each benchmark a runtime of its own; the caller has to hold the result for as long as its
// objects are in use.
std::unique_ptr<platform::Runtime> NewRuntime() {
    platform::RuntimeOptions options;
    options.clock = std::make_shared<platform::ManualClock>();
    return std::make_unique<platform::Runtime>(std::move(options));
}

// The baseline: a tick with no objects made by the benchmark, to be set against the effect
// figures.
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
        // Set after parenting, so it is relative to the weapon: the tip stays one unit along y and
        // moves with it.
        tip->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        const Ref<WeaponTrail> trail = weapon->AddComponent<WeaponTrail>();
        trail->startAnchor = &hilt->transform();
        trail->endAnchor = &tip->transform();
        trail->material = material;
        // Weapons 1 and 3 use a separate object, 0 and 2 do not, so the figure covers both
        // settings equally.
        trail->separateObject = i % 2 == 1;
        weapons.push_back(weapon);
    }
    float angle = 0.0f;
    // Moves the weapons round a unit circle by 0.1 radian a frame, about 63 frames per turn. The
    // position changes before the tick, so each frame's update sees fresh movement of about 0.1
    // unit.
    auto swing = [&] {
        angle += 0.1f;
        for (const Ref<GameObject>& weapon : weapons) weapon->transform().setPosition({std::cos(angle), 0.0f, std::sin(angle)});
        runtime->tick(kFrame);
    };
    // Past the first frames the records come from the pool and the mesh arrays are sized.
    for (int i = 0; i < 30; ++i) swing();
    // The angle carries on from the warm-up, so the first counted frame continues the same motion
    // without a jump.
    bench::CountFrames(state, swing);
}
BENCHMARK(BM_FourWeaponTrails)->Unit(benchmark::kMicrosecond);

void BM_WaveMeshDeformer10000(benchmark::State& state) {
    auto runtime = NewRuntime();
    constexpr int kSide = 100;
    auto mesh = std::make_shared<platform::Mesh>();
    // Vertices are stored row by row, so the one at (x, z) has index z * 100 + x; the triangles
    // below depend on this order.
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) mesh->vertices.push_back({x * 0.1f, 0.0f, z * 0.1f});
    for (int z = 0; z + 1 < kSide; ++z) {
        for (int x = 0; x + 1 < kSide; ++x) {
            // First corner of a grid cell, split into two triangles. For x = 2, z = 1 it is 102,
            // giving (102, 202, 103) and (103, 202, 203). Both loops stop one short of the side,
            // so the largest index is 9999, the last vertex.
            const int i = z * kSide + x;
            for (const int index : {i, i + kSide, i + 1, i + 1, i + kSide, i + kSide + 1})
                mesh->triangles.push_back(index);
        }
    }
    const Ref<GameObject> sea = GameObject::Create("Sea");
    sea->AddComponent<platform::MeshFilter>()->setSharedMesh(mesh);
    sea->AddComponent<platform::MeshRenderer>()->setLocalBounds({{5.0f, 0.0f, 5.0f}, {10.0f, 0.0f, 10.0f}});
    sea->AddComponent<WaveMeshDeformer>();
    // A few frames run first, so the work of starting the components stays out of the count.
    for (int i = 0; i < 3; ++i) runtime->tick(kFrame);
    bench::CountFrames(state, [&] { runtime->tick(kFrame); });
    state.counters["vertices"] = kSide * kSide;
}
BENCHMARK(BM_WaveMeshDeformer10000)->Unit(benchmark::kMillisecond);

// A flipbook, a sheet scroller, a UI graphic scroller and a scrolling ribbon, each on its own object.
void BM_TextureEffects(benchmark::State& state) {
    auto runtime = NewRuntime();
    const Ref<platform::Material> material = platform::Material::Create(platform::Shader::Find("Standard"));
    // Adds the renderer and its material before returning, so both are in place when the caller
    // adds the effect component.
    const auto withRenderer = [&](const char* name) {
        const Ref<GameObject> object = GameObject::Create(name);
        object->AddComponent<platform::MeshRenderer>()->setSharedMaterial(material);
        return object;
    };
    withRenderer("Flipbook")->AddComponent<FlipbookAnimator>();
    withRenderer("Sheet")->AddComponent<TextureScroller>();
    const Ref<GameObject> ribbon = withRenderer("Ribbon");
    ribbon->AddComponent<platform::MeshFilter>();
    const Ref<ProceduralMeshBuilder> builder = ribbon->AddComponent<ProceduralMeshBuilder>();
    builder->scrollX = 1.0f;
    // Two points five units apart along z, enough for one stretch of ribbon to scroll.
    builder->AddPoint({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    builder->AddPoint({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f});
    const Ref<GameObject> label = GameObject::Create("Label");
    label->AddComponent<platform::Image>()->setMaterial(material);
    const Ref<GraphicTextureScroller> scroller = label->AddComponent<GraphicTextureScroller>();
    // The image is given the same material as the three renderers, so the label asks for a copy of
    // its own to scroll.
    scroller->usePrivateCopy = true;
    scroller->scrollSpeed = {0.5f, 0.0f};
    // Half a second of frames to get past start-up before counting.
    for (int i = 0; i < 30; ++i) runtime->tick(kFrame);
    bench::CountFrames(state, [&] { runtime->tick(kFrame); });
}
BENCHMARK(BM_TextureEffects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
