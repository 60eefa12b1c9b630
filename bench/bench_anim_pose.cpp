// The pose output of a 150-bone character (bench_skeleton.h) with helper, shape and swing bones:
//   BM_GroupUpdate/g     one update of group g with mixed scale modes; time_per_bone over the group's bones
//   BM_HelperBoneFrame   group 2 with its 20 helper nodes (decomposition, calculators, write-back)
//   BM_SwingStep         one group-3 update: 8 shapes and one step of 30 swing bones
//   BM_SwingSettle       the 60 sub-steps of a first visible frame, the swing bones freshly loaded
// Each reports allocs_per_frame: requests made of the library heap per update after set-up.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench_skeleton.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_output_ex.h"

namespace {

// The character, its data and a set-up pose output for one benchmark run.
struct Character {
    // The three byte buffers are members so that they outlast the bone data and the pose output,
    // which are given pointers into them and are deleted in the destructor.
    std::vector<uint8_t> skeleton = bench::characterBytes();
    std::vector<uint8_t> helpers = bench::characterHelperBytes();
    std::vector<uint8_t> swing = bench::characterSwingBytes();
    kvAnimation::CModelBoneData* bones = nullptr;
    kvAnimation::CPoseOutputEx* output = nullptr;
    std::vector<kvAnimation::vgMatrix44> matrices =
        std::vector<kvAnimation::vgMatrix44>(bench::kCharacterBones);

    Character() {
        kvAnimation::initialize();
        if (!kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr)) std::abort();
        bones = new kvAnimation::CModelBoneData(skeleton.data(), skeleton.size());
        output = new kvAnimation::CPoseOutputEx();
        if (!output || output->setup(bones, 1.0f) != 0 || output->getShapeCount() != bench::kCharacterShapes)
            std::abort();
        // Scale modes repeat 0, 1, 2 along the bones, so bone 7 gets mode 1. This comes before the
        // first frame(), which therefore already runs with the mix.
        for (uint32_t b = 0; b < output->getCount(); ++b) output->getEntries()[b].scaleMode = b % 3;
        if (output->setHelperBoneData(helpers.data(), helpers.size()) != 0) std::abort();
        if (output->loadSwingBoneData(swing.data(), swing.size()) != 0) std::abort();
        // A successful load is not enough: the count is compared as well, so that the swing
        // benchmarks cannot time a smaller load than they report.
        if (output->getSwingBones().getSwingCount() != bench::kCharacterSwingBones) std::abort();
        // One pass over all groups fills the matrices, so a benchmark that repeats a single group
        // finds the other groups' results in place.
        frame();
    }
    // The output was set up with the bone data, so it is deleted first; the library is finalized
    // once both are gone.
    ~Character() {
        delete output;
        delete bones;
        while (kvAnimation::finalize() != 0) {
        }
    }
    // The groups run in ascending order over one shared matrix array.
    void frame() {
        output->updateGroup0(matrices.data(), nullptr);
        output->updateGroup1(matrices.data());
        output->updateGroup2(matrices.data());
        output->updateGroup3(matrices.data());
    }
};

// The caller reads the count after building the Character and before its loop, and calls this
// after the loop. The difference is then the loop's alone: 500 requests over 250 updates give 2.
void reportAllocations(benchmark::State& state, uint64_t before, double updates) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(kvAnimation::getAllocationCount() - before) / (updates > 0 ? updates : 1);
}

void BM_GroupUpdate(benchmark::State& state) {
    Character character;
    const auto g = static_cast<uint32_t>(state.range(0));
    // The qualified calls below name the base class's own functions, so they skip any override in
    // CPoseOutputEx. The other benchmarks call through the derived type and include its helper or
    // swing work.
    kvAnimation::CPoseOutput& plain = *character.output;
    const uint64_t before = kvAnimation::getAllocationCount();
    for (auto _ : state) {
        uint32_t status = 0;
        switch (g) {
            case 0:
                status = plain.CPoseOutput::updateGroup0(character.matrices.data(), nullptr);
                break;
            case 1:
                status = plain.CPoseOutput::updateGroup1(character.matrices.data());
                break;
            case 2:
                status = plain.CPoseOutput::updateGroup2(character.matrices.data());
                break;
            // DenseRange(0, 3) supplies the argument, so this case is group 3.
            default:
                status = plain.CPoseOutput::updateGroup3(character.matrices.data());
                break;
        }
        benchmark::DoNotOptimize(status);
        benchmark::ClobberMemory();
    }
    // The value is for one iteration; the library multiplies it by the iteration count, divides by
    // the time and inverts. With a group of 40 bones, 1000 iterations in 80 us come to 2 ns per
    // bone.
    state.counters["time_per_bone"] =
        benchmark::Counter(static_cast<double>(bench::kCharacterGroups[g]),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    reportAllocations(state, before, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GroupUpdate)->DenseRange(0, 3);

void BM_HelperBoneFrame(benchmark::State& state) {
    Character character;
    const uint64_t before = kvAnimation::getAllocationCount();
    for (auto _ : state) {
        // Only group 2 is updated again; groups 0 and 1 stay as the constructor's frame() left
        // them.
        benchmark::DoNotOptimize(character.output->updateGroup2(character.matrices.data()));
        benchmark::ClobberMemory();
    }
    reportAllocations(state, before, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HelperBoneFrame)->Unit(benchmark::kMicrosecond);

void BM_SwingStep(benchmark::State& state) {
    Character character;
    const uint64_t before = kvAnimation::getAllocationCount();
    for (auto _ : state) {
        // The swing data is not reloaded, so each step continues from the state left by the one
        // before.
        benchmark::DoNotOptimize(character.output->updateGroup3(character.matrices.data()));
        benchmark::ClobberMemory();
    }
    reportAllocations(state, before, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SwingStep)->Unit(benchmark::kMicrosecond);

void BM_SwingSettle(benchmark::State& state) {
    Character character;
    constexpr int kSubSteps = 60;
    uint64_t allocations = 0;
    for (auto _ : state) {
        // The reload puts the swing bones back to their fresh state for each iteration. It runs
        // with the clock stopped, and the allocation count is read after it, so neither figure
        // includes loading.
        state.PauseTiming();
        if (character.output->loadSwingBoneData(character.swing.data(), character.swing.size()) != 0)
            std::abort();
        const uint64_t before = kvAnimation::getAllocationCount();
        state.ResumeTiming();
        for (int i = 0; i < kSubSteps; ++i) character.output->updateGroup3(character.matrices.data());
        benchmark::ClobberMemory();
        allocations += kvAnimation::getAllocationCount() - before;
    }
    // Divided by sub-steps, not by iterations, to compare with the single-step benchmark: 1200
    // requests in 10 iterations are 1200 / 600 = 2.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kSubSteps);
}
BENCHMARK(BM_SwingSettle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
