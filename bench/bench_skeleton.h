#pragma once
// The skeletons the animation benchmarks run over, in rotated bind poses; bone ids are the indices.
// 60 bones: a spine of 12 bones with two arms and two legs of 12 bones each. 150 bones: a spine of 10
// and four limbs of 18 (group 0), 10 fingers (group 1), 20 helper bones (group 2), then 4 ellipsoids,
// 4 capsules and six hair chains of 5 swing bones (group 3).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/datatool/nhb_writer.h"
#include "tools/datatool/swb_writer.h"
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

constexpr uint32_t kCharacterBones = 150;
constexpr uint32_t kCharacterGroups[4] = {82, 10, 20, 38};
constexpr uint32_t kCharacterHelpers = 20;
constexpr uint32_t kCharacterShapes = 8;
constexpr uint32_t kCharacterSwingBones = 30;
constexpr uint32_t kCharacterHead = 9;
constexpr uint32_t kCharacterFirstShape = 112;
constexpr uint32_t kCharacterFirstSwing = 120;

// The first bone of limb l (0-3) of the 150-bone skeleton; its 18 bones follow in a chain.
constexpr uint32_t characterLimb(uint32_t l) {
    return 10 + 18 * l;
}

// names: bones given other names than the generated ones (the names a fighter's controllers look up).
inline std::vector<uint8_t> characterBytes(const std::map<uint32_t, std::string>& names = {}) {
    datatool::VbnSource source;
    auto add = [&](std::string name, uint32_t parent, uint32_t group, std::array<float, 3> t, float turn,
                   std::array<float, 3> scale = {1.0f, 1.0f, 1.0f}) {
        datatool::VbnBone bone;
        bone.name = std::move(name);
        bone.parent = parent;
        bone.group = group;
        bone.id = static_cast<uint32_t>(source.bones.size());
        bone.translation = t;
        bone.rotation = {0.05f, turn, -turn};
        bone.scale = scale;
        source.bones.push_back(bone);
        return bone.id;
    };
    uint32_t spine = add("spine_0", datatool::kBoneDataNoParent, 0, {0, 1, 0}, 0.0f);
    for (int i = 1; i < 10; ++i)
        spine = add("spine_" + std::to_string(i), spine, 0, {0, 0.08f, 0}, 0.01f * i);
    for (int l = 0; l < 4; ++l) {
        const float sign = l % 2 ? -1.0f : 1.0f;
        uint32_t parent = l < 2 ? 6 : 0;
        for (int i = 0; i < 18; ++i) {
            parent = add("limb" + std::to_string(l) + "_" + std::to_string(i), parent, 0,
                         {0.06f * sign, -0.02f, 0}, 0.02f * sign * i, {1.0f + 0.01f * (i % 3), 1.0f, 1.0f});
        }
    }
    for (int i = 0; i < 10; ++i)
        add("finger_" + std::to_string(i), characterLimb(i % 2) + 17, 1, {0.02f, 0, 0.01f * i}, 0.1f);
    for (uint32_t i = 0; i < kCharacterHelpers; ++i) {
        add("helper_" + std::to_string(i), characterLimb(i % 4) + 2 + i / 4 * 3, 2, {0.03f, 0, 0}, 0.0f);
    }
    for (uint32_t i = 0; i < kCharacterShapes; ++i) {
        const char* marker = i < 4 ? "__shit" : "__chit";
        add("shape_" + std::to_string(i) + marker, i < 2 ? kCharacterHead - i * 3 : characterLimb(i % 4) + 4,
            3, {0, 0.5f, 0}, 0.0f, {0.12f, 0.1f, 0.1f});
    }
    for (int c = 0; c < 6; ++c) {
        uint32_t parent = kCharacterHead;
        for (int i = 0; i < 5; ++i) {
            parent = add("hair_" + std::to_string(c) + "_" + std::to_string(i), parent, 3,
                         i == 0 ? std::array<float, 3>{0.03f * (c - 2.5f), 0.05f, -0.08f}
                                : std::array<float, 3>{0.06f, 0, 0},
                         i == 0 ? 1.5f : 0.05f);
        }
    }
    for (const auto& [bone, name] : names) source.bones.at(bone).name = name;
    return datatool::writeBoneData(source);
}

// One node per helper bone, in turn an interpolation between two limb bones, an aim between two
// limb bones through a register, and an offset of a limb bone.
inline std::vector<uint8_t> characterHelperBytes() {
    datatool::NhbSource source;
    for (uint32_t id = 0; id < kCharacterBones; ++id) source.ids.push_back(id);
    for (uint32_t i = 0; i < kCharacterHelpers; ++i) {
        const uint32_t helper = kCharacterGroups[0] + kCharacterGroups[1] + i;
        const uint32_t a = characterLimb(i % 4) + 2 + i / 4 * 3, b = a + 1;
        datatool::NhbNode node;
        switch (i % 3) {
            case 0:
                node.calculator = datatool::kHelperInterpolate;
                node.parameters = datatool::nhbInterpolateParameters(i % 2 ? 1 : 2, {0.5f, 0.3f, 0.7f});
                node.inputs = {
                    datatool::nhbBone(a), datatool::nhbBone(b), datatool::nhbBone(a), 0, 0, 0, 0, 0};
                node.targets0 = {datatool::nhbBone(helper)};
                break;
            case 1:
                node.calculator = datatool::kHelperAim;
                node.parameters = datatool::nhbAimParameters(0, 1, {1, 0, 0, 1}, {0, 1, 0, 1});
                node.inputs = {
                    datatool::nhbBone(a), datatool::nhbBone(b), 0, 0, 0, datatool::nhbBone(a), 0, 0};
                node.targets0 = {datatool::nhbRegister(i), datatool::nhbBone(helper)};
                break;
            default:
                node.calculator = datatool::kHelperOffset;
                node.parameters = datatool::nhbOffsetParameters({0, 0, 0.2588f, 0.9659f});
                node.inputs = {datatool::nhbBone(b), 0, 0, 0, 0, 0, 0, 0};
                node.targets0 = {datatool::nhbBone(helper)};
                break;
        }
        source.nodes.push_back(node);
    }
    return datatool::writeHelperBoneData(source);
}

// The 30 hair bones pulled down, each tested against four of the eight shapes; neighbouring chains
// are linked at their tips.
inline std::vector<uint8_t> characterSwingBytes() {
    datatool::SwbSource source;
    for (uint32_t k = 0; k < kCharacterSwingBones; ++k) {
        datatool::SwbRecord record;
        record.boneId = kCharacterFirstSwing + k;
        record.force = 100.0f;
        record.forceKinds = {1, 6};
        record.forceScales = {100.0f, 30.0f};
        record.retention = 85.0f;
        record.pitch = {-70.0f, 70.0f};
        record.yaw = {-160.0f, 160.0f};
        for (uint32_t s = 0; s < 4; ++s)
            record.shapeIds[s] = kCharacterFirstShape + (k + 2 * s) % kCharacterShapes;
        if (k % 5 == 4 && k + 5 < kCharacterSwingBones) record.linkIds[0] = kCharacterFirstSwing + k + 5;
        record.length = 0.06f;
        record.radius = 0.01f;
        source.records.push_back(record);
    }
    return datatool::writeSwingBoneData(source);
}

}  // namespace bench
