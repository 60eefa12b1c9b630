#pragma once
// The skeleton the helper-bone and swing-bone fuzz targets run over: the layout of the sample
// skeleton (43 bones, ids 0-42, groups of 22, 9, 5 and 7; group 3 starts with an ellipsoid and three
// capsules, then three swing bones), so that seeds built from the sample data reach real bones.
#include <cstdint>
#include <string>
#include <vector>

#include "base/sys/heap_allocator.h"
#include "presentation/anim/kv_animation.h"
#include "tools/datatool/vbn_writer.h"

namespace fuzz_support {

// The library heap, created once for the whole run.
inline KV::IHeapAllocator* libraryHeap() {
    static KV::IHeapAllocator* const heap = [] {
        kvAnimation::initialize();
        return kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr);
    }();
    return heap;
}

inline std::vector<uint8_t> sampleLayoutSkeleton() {
    datatool::VbnSource source;
    const uint32_t groups[4] = {22, 9, 5, 7};
    const char* markers[4] = {"__shit", "__chit", "__chit", "__chit"};
    uint32_t index = 0;
    for (uint32_t g = 0; g < 4; ++g) {
        for (uint32_t i = 0; i < groups[g]; ++i, ++index) {
            datatool::VbnBone bone;
            bone.name = "bone" + std::to_string(index);
            if (g == 3 && i < 4) bone.name += markers[i];
            bone.group = g;
            bone.id = index;
            bone.parent = index == 0 ? datatool::kBoneDataNoParent : index - 1;
            bone.translation = {0.0f, 0.1f, 0.02f * static_cast<float>(i % 3)};
            bone.rotation = {0.05f * static_cast<float>(i % 5), 0.1f, 0.0f};
            if (g == 3 && i < 4) bone.scale = {0.1f, 0.08f, 0.06f};
            source.bones.push_back(bone);
        }
    }
    return datatool::writeBoneData(source);
}

}  // namespace fuzz_support
