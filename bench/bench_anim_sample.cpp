// Animation sampling: time per bone per sample for each key encoding. Every bone's translation,
// rotation and scale are stored in the encoding under test; a sample decodes two frames and
// interpolates them (sampleTrack, as the animation blender calls it for every bone), and the decode
// alone (getTransform of one frame) is measured beside it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/kv_animation.h"
#include "tools/datatool/omo_writer.h"

namespace {

// Builds an animation block in memory for one encoding, attaches a reader to it and decodes all 64
// bones on every timed iteration. The keys come from value, animation packs them with the datatool
// writer, and the benchmark argument selects the encoding. BM_SampleTrack goes through the sampler
// with a fractional time and two neighbouring frames, while BM_DecodeFrame asks the data object
// for one whole frame. In both, the block is declared before its reader and so is destroyed after
// it.
constexpr uint32_t kBones = 64;
constexpr uint32_t kFrames = 120;

// Unit quaternions, turning differently per bone; encodings 6 and 7 keep what their constant parts need.
datatool::OmoValue value(uint32_t encoding, uint32_t bone, uint32_t frame) {
    // The bone factor repeats every seven bones, so bones 0 and 7 share a curve. Bone 3 at frame
    // 10 gets 0.02 * 10 * 1.3 = 0.26 radians.
    const float angle = 0.02f * static_cast<float>(frame) * (1.0f + 0.1f * static_cast<float>(bone % 7));
    // The same quaternion for every bone and frame: z and w are the sine and cosine of 22.5
    // degrees.
    if (encoding == 7) return {0.0f, 0.0f, 0.38268343f, 0.9238795f};
    if (encoding == 6) return {0.0f, 0.0f, std::sin(angle), std::cos(angle)};
    // The factor is 1/sqrt(3), so the squares of the three equal-sized parts add up to sin² and
    // the quaternion keeps unit length.
    const float s = std::sin(angle) * 0.57735026f;
    return {s, -s, s, std::cos(angle)};
}

std::vector<uint8_t> animation(uint32_t encoding) {
    datatool::OmoSource source;
    source.frameCount = kFrames;
    for (uint32_t bone = 0; bone < kBones; ++bone) {
        datatool::OmoTrack track;
        track.boneId = bone;
        for (size_t component = 0; component < 3; ++component) {
            datatool::OmoChannel channel{encoding, {}};
            // Frames are appended in order, so a key's index in the channel is its frame number.
            // All three components receive the same keys.
            for (uint32_t f = 0; f < kFrames; ++f) channel.frames.push_back(value(encoding, bone, f));
            track.components[component] = channel;
        }
        source.tracks.push_back(track);
    }
    return datatool::writeOmo(source);
}

// Held as a static local of BM_SampleTrack, so the library is initialised and its heap created
// once, on first entry, and then shared by later runs.
struct Library {
    Library() {
        kvAnimation::initialize();
        if (!kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr)) std::abort();
    }
};

// Time per bone: the inverted rate of bones.
void reportPerBone(benchmark::State& state) {
    // For example, 1000 iterations are 64000 bones; if they take 6.4 ms, the counter shows 100 ns.
    state.counters["per_bone"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBones,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SampleTrack(benchmark::State& state) {
    static Library library;
    const uint32_t encoding = static_cast<uint32_t>(state.range(0));
    std::vector<uint8_t> block = animation(encoding);
    kvAnimation::CAnimationSampler sampler;
    if (sampler.attach(block.data(), block.size()) != 0) state.SkipWithError("refused");
    const kvAnimation::CAnimationData& data = *sampler.getAnimation();
    const uint8_t* header = sampler.getData();
    float time = 0.0f;
    for (auto _ : state) {
        // Time stays below 119, so keyA is at most 118 and keyB never passes the last frame, 119.
        // The step of 0.37 gives keyA 0, 0, 1 for the times 0.37, 0.74, 1.11 and varies the
        // fraction between the keys.
        time = time + 0.37f < static_cast<float>(kFrames - 1) ? time + 0.37f : 0.0f;
        const auto keyA = static_cast<uint32_t>(time);
        const uint32_t keyB = keyA + 1;
        const uint8_t* frameA = header + data.getFrameOffset(keyA);
        const uint8_t* frameB = header + data.getFrameOffset(keyB);
        for (uint32_t bone = 0; bone < kBones; ++bone) {
            kvAnimation::vgVector translation{0.0f, 0.0f, 0.0f, 1.0f};
            kvAnimation::vgQuaternion rotation;
            kvAnimation::vgVector scale{1.0f, 1.0f, 1.0f, 1.0f};
            sampler.sampleTrack(&translation, &rotation, &scale, header, keyA, frameA, keyB, frameB, time,
                                bone);
            benchmark::DoNotOptimize(translation);
            benchmark::DoNotOptimize(rotation);
            benchmark::DoNotOptimize(scale);
        }
    }
    reportPerBone(state);
}
BENCHMARK(BM_SampleTrack)->DenseRange(0, 7)->ArgName("encoding");

void BM_DecodeFrame(benchmark::State& state) {
    const uint32_t encoding = static_cast<uint32_t>(state.range(0));
    std::vector<uint8_t> block = animation(encoding);
    kvAnimation::CAnimationDataVer data;
    if (data.attach(block.data(), block.size()) != 0) state.SkipWithError("refused");
    uint32_t frame = 0;
    for (auto _ : state) {
        // Runs from frame 1 up to 119, then wraps to 0. No second frame is needed here, so the
        // last one is decoded too.
        frame = frame + 1 < kFrames ? frame + 1 : 0;
        for (uint32_t bone = 0; bone < kBones; ++bone) {
            kvAnimation::vgVector translation{0.0f, 0.0f, 0.0f, 1.0f};
            kvAnimation::vgQuaternion rotation;
            kvAnimation::vgVector scale{1.0f, 1.0f, 1.0f, 1.0f};
            data.getTransform(frame, bone, &translation, &rotation, &scale);
            benchmark::DoNotOptimize(translation);
            benchmark::DoNotOptimize(rotation);
            benchmark::DoNotOptimize(scale);
        }
    }
    reportPerBone(state);
}
BENCHMARK(BM_DecodeFrame)->DenseRange(0, 7)->ArgName("encoding");

}  // namespace

BENCHMARK_MAIN();
