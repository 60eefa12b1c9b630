// Blending two poses over a 60-bone skeleton, in nanoseconds per bone: the pose blender's cross-fade,
// and an animation blender over the pose below it (its tracks played from a sampled pose) in override
// and additive mode, at half weight (every bone blended) and at full weight (the sampled pose stands).
// Mirroring the result by a name-built table is measured alongside.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_skeleton.h"
#include "presentation/anim/blend_fade.h"
#include "presentation/anim/blend_track_source.h"
#include "presentation/anim/blender_animation.h"
#include "presentation/anim/blender_pose.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose.h"

namespace {

constexpr uint32_t kBones = bench::kSkeletonBones;

using bench::skeletonBytes;

// Entry i takes the angle phase + 0.07 * i, so with phase 0.4 entry 10 gets 1.1 rad. Calls with
// different phases give poses that differ in every bone, which leaves a blend real work to do.
// Scale y stays between 0.9 and 1.1.
void vary(kvAnimation::CPose& pose, float phase) {
    for (uint32_t i = 0; i < pose.getCount(); ++i) {
        kvAnimation::PoseEntry& e = pose.getEntries()[i];
        const float a = phase + 0.07f * static_cast<float>(i);
        e.translation = {std::sin(a), std::cos(a), 0.5f * a, 1.0f};
        kvAnimation::eulerToQuaternion(&e.rotation, a, 0.5f * a, -0.3f * a);
        e.scale = {1.0f, 1.0f + 0.1f * std::sin(a), 1.0f, 1.0f};
    }
}

kvAnimation::BlendFade fixedWeight(float weight) {
    kvAnimation::BlendFade fade;
    fade.curve = kvAnimation::kFadeNone;
    fade.weight = weight;
    return fade;
}

// The skeleton and the library heap for one benchmark run.
struct Scene {
    // Filled before the constructor body runs and destroyed after the destructor body, so the
    // buffer handed to data exists for as long as data does.
    std::vector<uint8_t> bytes = skeletonBytes();
    kvAnimation::CModelBoneData* data = nullptr;
    kvAnimation::CPose target;
    kvAnimation::CPose sampled;

    Scene() {
        kvAnimation::initialize();
        if (!kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr)) std::abort();
        data = new kvAnimation::CModelBoneData(bytes.data(), bytes.size());
        // A nonzero result from setup means failure. The bone count is checked too because the
        // benchmarks pass kBones as their range and divide by it.
        if (data->getBoneCount() != kBones || target.setup(kBones, data) || sampled.setup(kBones, data))
            std::abort();
        vary(target, 0.0f);
        vary(sampled, 1.3f);
    }
    // The poses and the bone data go before the library does. finalize is repeated until it
    // returns 0, so that the Scene of the next run starts the library anew.
    ~Scene() {
        target.release();
        sampled.release();
        delete data;
        while (kvAnimation::finalize() != 0) {
        }
    }
};

// Call it after the timed loop, when the iteration count is final. The rate is bones per second
// and kInvert turns it into seconds per bone: 1000 iterations over 60 bones in 0.6 ms give 1e8
// bones per second, shown as 10n.
void perBone(benchmark::State& state) {
    state.counters["per_bone"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBones,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PoseBlender(benchmark::State& state) {
    Scene scene;
    // Declared after scene, so it is destroyed first, while the library heap still exists. The
    // other benchmarks keep the same order.
    kvAnimation::CBlenderPose blender;
    if (blender.setup(kBones, scene.data)) std::abort();
    vary(blender.getPose(), 0.4f);
    vary(blender.getSecondPose(), 2.1f);
    // Benchmark arguments are integers, so the weight travels as a percentage: 50 becomes 0.5.
    blender.getFade() = fixedWeight(static_cast<float>(state.range(0)) / 100.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.target.applyPoseBlender(blender, 0, kBones));
        benchmark::ClobberMemory();
    }
    perBone(state);
}
BENCHMARK(BM_PoseBlender)->ArgName("weight%")->Arg(50)->Arg(100);

void BM_AnimationBlender(benchmark::State& state) {
    Scene scene;
    const kvAnimation::CPoseTrackSource tracks(scene.sampled);
    kvAnimation::CBlenderAnimation blender;
    if (blender.setup(kBones, scene.data)) std::abort();
    vary(blender.getPose(), 0.4f);
    // The blender is given only a pointer, so tracks is declared before it and outlives it.
    blender.setTrackSource(&tracks);
    blender.setAdditive(static_cast<uint32_t>(state.range(1)));
    blender.getFade() = fixedWeight(static_cast<float>(state.range(0)) / 100.0f);
    for (auto _ : state) {
        // The target is not reset between iterations: each call finds the pose the previous one
        // left, not the one vary wrote.
        benchmark::DoNotOptimize(scene.target.applyAnimation(blender, scene.data, 0, kBones));
        benchmark::ClobberMemory();
    }
    perBone(state);
}
// The product gives four runs, each of the two weights with additive 0 and 1.
BENCHMARK(BM_AnimationBlender)->ArgNames({"weight%", "additive"})->ArgsProduct({{50, 100}, {0, 1}});

void BM_MirrorTable(benchmark::State& state) {
    Scene scene;
    // Built once outside the loop, so the name matching is not part of the measured time.
    kvAnimation::PoseMirrorTable* table = kvAnimation::buildMirrorTableByNames(*scene.data);
    if (!table) std::abort();
    scene.target.attachMirrorTable(table);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kvAnimation::applyMirrorTable(scene.target, table, 0, kBones));
        benchmark::ClobberMemory();
    }
    perBone(state);
}
BENCHMARK(BM_MirrorTable);

}  // namespace

BENCHMARK_MAIN();
