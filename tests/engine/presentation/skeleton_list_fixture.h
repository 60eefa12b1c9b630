/*
 * Builds animation data and resource lists in memory, so the tests can bind a component without
 * pack files. Bytes from a writer are copied into a resource of the wanted class, given a type
 * code, name and state, and gathered with others into a list. The fixture class sets up the
 * animation library and its heap, which have to exist before a component is bound and until it has
 * been released.
 */
#pragma once
// Builder-made pack lists for the animation component and its controllers: loaded resources of the
// given kinds around the animation library heap of each case.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../../tools/datatool/omo_writer.h"
#include "base/resource/resource_data.h"
#include "base/resource/resource_list.h"
#include "base/resource/type_codes.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/anim/kv_animation.h"

namespace skeleton_test {

// The copy gives the resource bytes of its own, since the vector passed in is often a temporary.
// The array form of shared_ptr frees them with delete[].
inline std::shared_ptr<uint8_t[]> copyBytes(const std::vector<uint8_t>& bytes) {
    std::shared_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

// A resource of the class T; a resource not loaded stays in the loading state without bytes.
template <class T>
std::shared_ptr<T> resource(uint32_t type, const std::string& name, const std::vector<uint8_t>& bytes,
                            bool loaded = true) {
    auto data = std::make_shared<T>();
    data->typeCode = type;
    data->name = name;
    if (loaded) {
        // The bytes are attached before the state changes, so nothing is marked loaded ahead of
        // its data. EXPECT is used because the fatal ASSERT form cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(data->attach(copyBytes(bytes), bytes.size())) << name;
        data->setState(vesk::ResourceData::kLoaded);
    } else {
        data->setState(vesk::ResourceData::kLoading);
    }
    return data;
}

inline std::shared_ptr<vesk::ResourceData> boneResource(const std::vector<uint8_t>& bytes,
                                                        const std::string& name = "skeleton") {
    return resource<vesk::BoneResourceData>(vesk::kTypeBone, name, bytes);
}

inline std::shared_ptr<vesk::ResourceData> animationResource(const std::string& name,
                                                             const std::vector<uint8_t>& bytes,
                                                             bool loaded = true) {
    return resource<vesk::ResourceDataGeneral>(vesk::kTypeAnimation, name, bytes, loaded);
}

// The state can be chosen so that a test can also pass a list that has not finished loading.
inline vesk::ResourceList listOf(std::vector<std::shared_ptr<vesk::ResourceData>> resources,
                                 uint32_t state = vesk::ResourceListData::kLoaded) {
    auto data = std::make_shared<vesk::ResourceListData>();
    data->name = "chr";
    data->resources = std::move(resources);
    data->setState(state);
    return vesk::ResourceList(std::move(data));
}

// frames frames of one translation track per bone id, x = base + step · frame.
inline std::vector<uint8_t> translationAnimation(int frames, const std::vector<uint32_t>& boneIds,
                                                 const std::vector<float>& base, float step = 0.0f) {
    datatool::OmoSource source;
    source.frameCount = static_cast<uint32_t>(frames);
    // base is read at the same index as boneIds, so it needs at least as many entries. With base 0
    // and step 0.1, frame 7 has x = 0.7.
    for (size_t t = 0; t < boneIds.size(); ++t) {
        datatool::OmoTrack track;
        track.boneId = boneIds[t];
        datatool::OmoChannel channel;
        channel.encoding = 0;
        for (int f = 0; f < frames; ++f)
            channel.frames.push_back({base[t] + step * static_cast<float>(f), 0.0f, 0.0f, 1.0f});
        track.components[datatool::kOmoTranslation] = channel;
        source.tracks.push_back(track);
    }
    return datatool::writeOmo(source);
}

class LibraryHeapCase : public ::testing::Test {
protected:
    void SetUp() override {
        kvAnimation::initialize();
        // A fatal failure in SetUp skips the test body, so no case runs without the heap.
        ASSERT_NE(kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr), nullptr);
    }
    // A derived fixture has to release what it holds from the library first and call this last.
    void TearDown() override { kvAnimation::finalize(); }
};

}  // namespace skeleton_test
