#pragma once
// The real animation component over a small built skeleton for the motion tests: a root
// ("CENTER_RT") and one bone 10 above it, and animations of given lengths in which the root walks
// one unit of x per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../../../tools/datatool/omo_writer.h"
#include "../../../../tools/datatool/vbn_writer.h"
#include "../../presentation/skeleton_list_fixture.h"
#include "presentation/animation_component.h"

namespace motion_test {

inline std::vector<uint8_t> smallSkeletonBones() {
    datatool::VbnSource source;
    for (uint32_t id = 0; id < 2; ++id) {
        datatool::VbnBone bone;
        bone.name = id == 0 ? "CENTER_RT" : "Neck";
        bone.id = id;
        bone.parent = id == 0 ? datatool::kBoneDataNoParent : 0;
        source.bones.push_back(bone);
    }
    return datatool::writeBoneData(source);
}

// frames frames: the root at x = frame, the other bone 10 above it.
inline std::vector<uint8_t> walkingAnimation(int frames) {
    datatool::OmoSource source;
    source.frameCount = static_cast<uint32_t>(frames);
    for (uint32_t bone = 0; bone < 2; ++bone) {
        datatool::OmoTrack track;
        track.boneId = bone;
        datatool::OmoChannel channel;
        for (int f = 0; f < frames; ++f)
            channel.frames.push_back(bone == 0 ? datatool::OmoValue{static_cast<float>(f), 0.0f, 0.0f, 1.0f}
                                               : datatool::OmoValue{0.0f, 10.0f, 0.0f, 1.0f});
        track.components[datatool::kOmoTranslation] = channel;
        source.tracks.push_back(track);
    }
    return datatool::writeOmo(source);
}

// Holds the animation library's heap for its life: make it before the component.
class SmallSkeleton {
public:
    SmallSkeleton(const std::string& set, const std::vector<std::pair<std::string, int>>& animations,
                  int layers = 4) {
        kvAnimation::initialize();
        kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr);
        std::vector<std::shared_ptr<vesk::ResourceData>> resources = {
            skeleton_test::boneResource(smallSkeletonBones())};
        for (const auto& [name, frames] : animations)
            resources.push_back(skeleton_test::animationResource(name, walkingAnimation(frames)));
        component = std::make_unique<external_component::CAnimationComponent>(2, layers);
        component->bindSkeletonFromList(skeleton_test::listOf(std::move(resources)), set.c_str(), nullptr,
                                        nullptr, nullptr, nullptr, 1.0f);
        EXPECT_TRUE(component->isBound());
    }
    ~SmallSkeleton() {
        component.reset();
        kvAnimation::finalize();
    }
    SmallSkeleton(const SmallSkeleton&) = delete;
    SmallSkeleton& operator=(const SmallSkeleton&) = delete;

    std::unique_ptr<external_component::CAnimationComponent> component;
};

}  // namespace motion_test
