// Helper-bone blocks of any shape are refused untouched or loaded and run: never a crash, a read or
// write outside the block or the matrices, a hang, or a leak from the library heap. A loaded block
// is native afterwards and loads again without a byte changing.
#include <cstdint>
#include <vector>

#include "base/sys/heap_allocator.h"
#include "fuzz_skeleton.h"
#include "presentation/anim/helper_bone_manager_sample.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose_output_ex.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KV::IHeapAllocator* const heap = fuzz_support::libraryHeap();
    static std::vector<uint8_t> skeletonBytes = fuzz_support::sampleLayoutSkeleton();
    static const kvAnimation::CModelBoneData bones(skeletonBytes.data(), skeletonBytes.size());
    const std::size_t freeBefore = heap->getFreeSize();
    {
        std::vector<uint8_t> block(data, data + size);
        const std::vector<uint8_t> given = block;
        kvAnimation::CPoseOutputEx output;
        check(output.setup(&bones, 1.0f) == 0);
        std::vector<kvAnimation::vgMatrix44> matrices(bones.getBoneCount());
        if (output.setHelperBoneData(block.data(), block.size()) != 0) {
            check(block == given && !output.hasHelperBoneData());
        } else {
            for (int frame = 0; frame < 3; ++frame) {
                output.updateGroup0(matrices.data(), nullptr);
                output.updateGroup1(matrices.data());
                check(output.updateGroup2(matrices.data()) == 0);
            }
            const std::vector<uint8_t> converted = block;
            kvAnimation::CHelperBoneManagerSample again;
            check(again.setup(&bones) == 0);
            check(again.load(block.data(), block.size()) == 0 && block == converted);
        }
    }
    check(heap->getFreeSize() == freeBefore);
    return 0;
}
