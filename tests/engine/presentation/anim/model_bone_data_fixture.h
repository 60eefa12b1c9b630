#pragma once
// Shared by the bone data, pose, mirror and blender tests: the library heap around each case, and
// skeletons built by the data builder's bone data writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "presentation/anim/kv_animation.h"
#include "presentation/anim/model_bone_data.h"
#include "tools/datatool/vbn_writer.h"

namespace anim_test {

using datatool::VbnBone;
using datatool::VbnSource;
using kvAnimation::CModelBoneData;

// The library's globals are process-wide: each case gets a fresh heap and ends without one.
class LibraryHeapTest : public ::testing::Test {
protected:
    void SetUp() override {
        kvAnimation::initialize();
        ASSERT_NE(kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr), nullptr);
    }
    void TearDown() override {
        while (kvAnimation::finalize() != 0) {
        }
    }
};

// Takes every block the library heap can give until it is gone.
class HeapExhaustion {
public:
    HeapExhaustion() {
        for (std::size_t size = kvAnimation::kDefaultHeapSize; size >= 16;) {
            if (void* block = kvAnimation::allocate(size, kvAnimation::kAllocationAlignment)) {
                blocks_.push_back(block);
            } else {
                size /= 2;
            }
        }
    }
    ~HeapExhaustion() {
        for (void* block : blocks_) kvAnimation::free(block);
    }
    HeapExhaustion(const HeapExhaustion&) = delete;
    HeapExhaustion& operator=(const HeapExhaustion&) = delete;

private:
    std::vector<void*> blocks_;
};

inline VbnBone bone(std::string name, uint32_t parent, std::array<float, 3> translation = {0, 0, 0},
                    std::array<float, 3> rotation = {0, 0, 0}, std::array<float, 3> scale = {1, 1, 1},
                    uint32_t group = 0) {
    VbnBone out;
    out.name = std::move(name);
    out.parent = parent;
    out.translation = translation;
    out.rotation = rotation;
    out.scale = scale;
    out.group = group;
    return out;
}

// Bone i gets id 100 + i; a case that needs other ids sets them afterwards.
inline VbnSource skeleton(std::vector<VbnBone> bones, bool bigEndian = false) {
    VbnSource source;
    source.bigEndian = bigEndian;
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i].id = static_cast<uint32_t>(100 + i);
    source.bones = std::move(bones);
    return source;
}

constexpr uint32_t kRoot = datatool::kBoneDataNoParent;

// A small body with two sides, rotated bind poses and one scaled bone:
//   0 root, 1 spine, 2 head, 3 arm_L, 4 hand_L, 5 arm_R, 6 hand_R, 7 helper (group 2), 8 col (group 3)
inline VbnSource body() {
    return skeleton({
        bone("root", kRoot, {0, 0, 0}),
        bone("spine", 0, {0, 1, 0}, {0.1f, 0, 0}),
        bone("head", 1, {0, 0.5f, 0}, {0, 0.2f, 0}),
        bone("arm_L", 1, {0.3f, 0.4f, 0}, {0, 0, -0.4f}),
        bone("hand_L", 3, {0.5f, 0, 0}, {0.2f, 0.1f, 0}, {2, 2, 2}),
        bone("arm_R", 1, {-0.3f, 0.4f, 0}, {0, 0, 0.4f}),
        bone("hand_R", 5, {-0.5f, 0, 0}, {0.2f, -0.1f, 0}, {2, 2, 2}),
        bone("helper", 3, {0.25f, 0, 0}, {0, 0, 0}, {1, 1, 1}, 2),
        bone("col", 1, {0, 0.2f, 0}, {0, 0, 0}, {1, 1, 1}, 3),
    });
}

// Bone data over its own bytes, which must outlive it.
struct BuiltBoneData {
    std::vector<uint8_t> bytes;
    std::unique_ptr<CModelBoneData> data;

    explicit BuiltBoneData(const VbnSource& source)
        : bytes(datatool::writeBoneData(source)),
          data(std::make_unique<CModelBoneData>(bytes.data(), bytes.size())) {}
    const CModelBoneData& operator*() const { return *data; }
    const CModelBoneData* operator->() const { return data.get(); }
    const CModelBoneData* get() const { return data.get(); }
};

}  // namespace anim_test
