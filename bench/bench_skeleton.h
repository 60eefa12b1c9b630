#pragma once
// The 60-bone skeleton the animation benchmarks run over: a spine of 12 bones with two arms and
// two legs of 12 bones each, in rotated bind poses; bone ids are the indices.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datatool/vbn_writer.h"

namespace bench {

constexpr uint32_t kSkeletonBones = 60;

inline std::vector<uint8_t> skeletonBytes() {
    datatool::VbnSource source;
    auto add = [&](std::string name, uint32_t parent, float x, float turn) {
        datatool::VbnBone bone;
        bone.name = std::move(name);
        bone.parent = parent;
        bone.id = static_cast<uint32_t>(source.bones.size());
        bone.translation = {x, 0.1f, 0.0f};
        bone.rotation = {0.05f, turn, -turn};
        source.bones.push_back(bone);
        return bone.id;
    };
    uint32_t spine = add("spine_0", datatool::kBoneDataNoParent, 0.0f, 0.0f);
    for (int i = 1; i < 12; ++i) spine = add("spine_" + std::to_string(i), spine, 0.0f, 0.01f * i);
    for (const char* limb : {"arm", "leg"}) {
        for (const char* side : {"L", "R"}) {
            const float sign = side[0] == 'L' ? 1.0f : -1.0f;
            uint32_t parent = spine;
            for (int i = 0; i < 12; ++i) {
                parent = add(std::string(limb) + std::to_string(i) + "_" + side, parent, 0.1f * sign,
                             0.02f * sign * i);
            }
        }
    }
    return datatool::writeBoneData(source);
}

}  // namespace bench
