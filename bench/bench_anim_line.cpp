// A blend of two animation lines over a 60-bone skeleton, in nanoseconds per bone per evaluation: the
// first line evaluates into the output pose, the second into its pose blender's second pose, which
// is then cross-faded over the output at half weight, as the lines of a character do. Each line plays
// one animation, or two with the newer fading in over the older. Animations are stored compressed
// (16-bit translations, rotations packed into 32 bits) and sampled between two frames.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_skeleton.h"
#include "presentation/anim/animation_line.h"
#include "presentation/anim/blend_fade.h"
#include "presentation/anim/blender_pose.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose.h"
#include "tools/datatool/omo_writer.h"

namespace {

constexpr uint32_t kBones = bench::kSkeletonBones;
constexpr uint32_t kFrames = 30;
constexpr uint32_t kPackedTranslation = 2;
constexpr uint32_t kPackedRotation = 4;

using bench::skeletonBytes;

// Every bone moves and turns along its own phase.
std::vector<uint8_t> animationBytes(float phase) {
    datatool::OmoSource source;
    source.frameCount = kFrames;
    for (uint32_t bone = 0; bone < kBones; ++bone) {
        datatool::OmoTrack track;
        track.boneId = bone;
        datatool::OmoChannel translation{kPackedTranslation, {}};
        datatool::OmoChannel rotation{kPackedRotation, {}};
        for (uint32_t f = 0; f < kFrames; ++f) {
            const float a = phase + 0.07f * static_cast<float>(bone) + 0.2f * static_cast<float>(f);
            translation.frames.push_back({0.1f * std::sin(a), 0.1f + 0.05f * std::cos(a), 0.02f * a, 1.0f});
            kvAnimation::vgQuaternion q;
            kvAnimation::eulerToQuaternion(&q, 0.3f * std::sin(a), 0.2f * a, -0.1f * a);
            rotation.frames.push_back({q.x, q.y, q.z, q.w});
        }
        track.components[datatool::kOmoTranslation] = translation;
        track.components[datatool::kOmoRotation] = rotation;
        source.tracks.push_back(track);
    }
    return datatool::writeOmo(source);
}

kvAnimation::BlendFade fixedWeight(float weight) {
    kvAnimation::BlendFade fade;
    fade.curve = kvAnimation::kFadeNone;
    fade.weight = weight;
    return fade;
}

// The skeleton, four animations and the library heap for one benchmark run.
struct Scene {
    std::vector<uint8_t> bytes = skeletonBytes();
    std::vector<std::vector<uint8_t>> animations;
    kvAnimation::CModelBoneData* data = nullptr;
    kvAnimation::CPose output;

    Scene() {
        kvAnimation::initialize();
        if (!kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr)) std::abort();
        data = new kvAnimation::CModelBoneData(bytes.data(), bytes.size());
        if (data->getBoneCount() != kBones || output.setup(kBones, data)) std::abort();
        if (output.setFromBind(data, 0, kBones)) std::abort();
        for (float phase : {0.0f, 1.1f, 2.3f, 3.7f}) animations.push_back(animationBytes(phase));
    }
    ~Scene() {
        output.release();
        delete data;
        while (kvAnimation::finalize() != 0) {
        }
    }

    // A line with entries animations queued, the newer at half weight, standing between two frames.
    void playOn(kvAnimation::CAnimationLine& line, uint32_t first, uint32_t entries) {
        if (line.setup(data, kvAnimation::CAnimationLine::kDefaultMaxEntries, kBones)) std::abort();
        for (uint32_t i = 0; i < entries; ++i) {
            std::vector<uint8_t>& block = animations[first + i];
            if (line.play(block.data(), block.size(), fixedWeight(0.5f), false, 0, 0, 0.0f)) std::abort();
        }
        line.advanceFrames(kvAnimation::CAnimationLine::kAllEntries, 7.4f);
    }
};

void BM_TwoLineBlend(benchmark::State& state) {
    Scene scene;
    const auto entries = static_cast<uint32_t>(state.range(0));
    kvAnimation::CAnimationLine base;
    kvAnimation::CAnimationLine overlay;
    scene.playOn(base, 0, entries);
    scene.playOn(overlay, 2, entries);
    kvAnimation::CBlenderPose blender;
    if (blender.setup(kBones, scene.data)) std::abort();
    blender.getFade() = fixedWeight(0.5f);
    blender.setPoseA(&scene.output);
    for (auto _ : state) {
        benchmark::DoNotOptimize(base.evaluate(scene.output));
        benchmark::DoNotOptimize(overlay.evaluate(blender.getSecondPose()));
        benchmark::DoNotOptimize(scene.output.applyPoseBlender(blender, 0, kBones));
        benchmark::ClobberMemory();
    }
    state.counters["per_bone"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBones / 1e9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TwoLineBlend)->ArgName("entries")->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
