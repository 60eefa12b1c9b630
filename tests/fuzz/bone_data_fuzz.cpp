// Bone data of any shape is refused untouched or read whole: never a crash, a hang, a read outside
// the block or a leak from the library heap. A block that reads must read again, converted, to the
// same bones; everything built on it (poses, masks, mirror tables) stays inside the skeleton.
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/sys/heap_allocator.h"
#include "presentation/anim/blender_pose.h"
#include "presentation/anim/kv_animation.h"
#include "presentation/anim/mirror_table.h"
#include "presentation/anim/model_bone_data.h"
#include "presentation/anim/pose.h"

namespace {

using kvAnimation::CModelBoneData;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// Touches everything a reader may touch, bone by bone.
void readAll(const CModelBoneData& data) {
    const uint32_t count = data.getBoneCount();
    for (uint32_t bone = 0; bone < count; ++bone) {
        const char* name = data.getBoneName(bone);
        check(name && std::strlen(name) < CModelBoneData::kNameSize);
        check(data.findBone(name) <= bone);
        check(data.findBoneById(data.getBoneId(bone)) <= bone);
        // Every parent chain reaches a root within the bone count.
        uint32_t steps = 0;
        for (uint32_t b = data.getParent(bone); b != CModelBoneData::kNoBone; b = data.getParent(b)) {
            check(b < count && ++steps <= count);
        }
        kvAnimation::vgMatrix44 local;
        check(data.getLocalMatrix(bone, &local) == 0);
        check(data.getInverseBindMatrix(bone) != nullptr);
        uint32_t size = 0;
        const uint8_t* block = data.getBoneDataBlock(bone, &size);
        volatile uint8_t edge = size ? block[size - 1] : 0;
        (void)edge;
    }
    uint32_t grouped = 0;
    for (uint32_t g = 0; g < CModelBoneData::kGroupCount; ++g) grouped += data.getGroupBoneCount(g);
    check(grouped == count);
}

// Poses, masks and mirroring over the skeleton.
void useAll(const CModelBoneData& data) {
    const uint32_t count = data.getBoneCount();
    kvAnimation::CBlenderPose blender;
    if (blender.setup(count, &data) != 0) return;
    blender.setMaskSubtree(0, count / 2);
    blender.setMaskRange(1, count / 3, count);
    kvAnimation::CPose pose;
    check(pose.setup(count, &data) == 0);
    check(pose.setFromBind(&data, 0, count) == 0);
    if (kvAnimation::PoseMirrorTable* table = kvAnimation::buildMirrorTableByNames(data)) {
        pose.attachMirrorTable(table);
        kvAnimation::applyMirrorTable(pose, table, 0, count);
    }
    pose.applyPoseBlender(blender, 0, count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static KV::IHeapAllocator* const heap = [] {
        kvAnimation::initialize();
        return kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr);
    }();
    const std::size_t freeBefore = heap->getFreeSize();
    {
        // An exact-size copy, so that any read past the block is caught.
        std::vector<uint8_t> block(data, data + size);
        const std::vector<uint8_t> given = block;
        const CModelBoneData bones(block.data(), block.size());
        if (!bones.isUsable()) {
            check(block == given && bones.getBoneCount() == 0);
        } else {
            check(bones.getDataSize() <= size);
            readAll(bones);
            useAll(bones);
            // The block is native now: read again, it must give the same bones and stay as it is.
            const std::vector<uint8_t> converted = block;
            const CModelBoneData again(block.data(), block.size());
            check(again.isUsable() && block == converted && again.getBoneCount() == bones.getBoneCount());
            for (uint32_t bone = 0; bone < bones.getBoneCount(); ++bone) {
                check(std::memcmp(again.getInverseBindMatrix(bone), bones.getInverseBindMatrix(bone),
                                  sizeof(kvAnimation::vgMatrix44)) == 0);
            }
        }
    }
    check(heap->getFreeSize() == freeBefore);
    return 0;
}
