// Swing-bone data of any shape is refused untouched, leaving the swing bones loaded before, or loaded
// and stepped: never a crash, a read or write outside the data or the matrices, a hang, or a leak
// from the library heap. Loaded data is native afterwards and loads again without a byte changing.
#include <cstdint>
#include <vector>

#include "base/sys/heap_allocator.h"
#include "fuzz_skeleton.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_output_ex.h"
#include "tools/datatool/swb_writer.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// One swing bone on the first bone after the shapes, loaded before the input.
std::vector<uint8_t> previousData() {
    datatool::SwbSource source;
    datatool::SwbRecord record;
    record.boneId = 40;
    source.records.push_back(record);
    return datatool::writeSwingBoneData(source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KV::IHeapAllocator* const heap = fuzz_support::libraryHeap();
    static std::vector<uint8_t> skeletonBytes = fuzz_support::sampleLayoutSkeleton();
    static const kvAnimation::CModelBoneData bones(skeletonBytes.data(), skeletonBytes.size());
    static std::vector<uint8_t> previous = previousData();
    const std::size_t freeBefore = heap->getFreeSize();
    {
        std::vector<uint8_t> block(data, data + size);
        const std::vector<uint8_t> given = block;
        kvAnimation::CPoseOutputEx output;
        check(output.setup(&bones, 1.0f) == 0);
        check(output.loadSwingBoneData(previous.data(), previous.size()) == 0);
        std::vector<kvAnimation::vgMatrix44> matrices(bones.getBoneCount());
        const uint32_t status = output.loadSwingBoneData(block.data(), block.size());
        if (status != 0 && status != 0x90000207u) {
            check(block == given && output.getSwingBones().getSwingCount() == 1);
        } else {
            output.setSwingFollowsAnimation(1);
            for (int step = 0; step < 8; ++step) {
                output.updateGroup0(matrices.data(), nullptr);
                check(output.updateGroup3(matrices.data()) == 0);
                if (step == 4) output.setSwingEnabled(0);
            }
            const std::vector<uint8_t> converted = block;
            check(output.loadSwingBoneData(block.data(), block.size()) == status && block == converted);
        }
    }
    check(heap->getFreeSize() == freeBefore);
    return 0;
}
