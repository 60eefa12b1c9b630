// Animation blocks of any shape are refused unchanged or attached and read whole: never a crash, a
// read or write outside the block, or a value that is not finite. A converted block attaches again
// without a byte changing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "presentation/anim/animation_data.h"
#include "presentation/anim/animation_sampler.h"
#include "presentation/anim/kv_animation.h"

namespace {

using kvAnimation::CAnimationDataVer;
using kvAnimation::CAnimationSampler;
using kvAnimation::vgQuaternion;
using kvAnimation::vgVector;

// Enough frames to reach both ends and some between, whatever the frame count.
constexpr uint32_t kFramesRead = 16;

template <class T>
void requireFinite(const T& v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(v.w))
        __builtin_trap();
}

void readFrame(const CAnimationDataVer& data, const CAnimationSampler& sampler, uint32_t frame) {
    for (uint32_t track = 0; track < data.getTrackCount(); ++track) {
        vgVector translation{0.0f, 0.0f, 0.0f, 1.0f}, scale{1.0f, 1.0f, 1.0f, 1.0f}, extra;
        vgQuaternion rotation;
        data.getTransform(frame, track, &translation, &rotation, &scale);
        data.getExtra(frame, track, &extra);
        requireFinite(translation);
        requireFinite(rotation);
        requireFinite(scale);
        requireFinite(extra);
        data.findTrack(data.getTrackId(track));

        const uint8_t* block = data.getData();
        const uint32_t next = std::min(frame + 1, data.getFrameCount() - 1);
        sampler.sampleTrack(&translation, &rotation, &scale, block, frame, block + data.getFrameOffset(frame),
                            next, block + data.getFrameOffset(next), static_cast<float>(frame) + 0.5f, track);
        requireFinite(translation);
        requireFinite(rotation);
        requireFinite(scale);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool heapReady = [] {
        kvAnimation::initialize();
        return kvAnimation::createHeap(kvAnimation::kDefaultHeapSize, nullptr) != nullptr;
    }();
    if (!heapReady) __builtin_trap();

    // An exact-size copy, so that any access past the block is caught.
    std::vector<uint8_t> block(data, data + size);
    const std::vector<uint8_t> stored = block;
    CAnimationDataVer animation;
    if (animation.attach(block.data(), block.size()) != 0) {
        if (block != stored) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> converted = block;
    CAnimationSampler sampler;
    if (sampler.attach(block.data(), block.size()) != 0 || block != converted) __builtin_trap();

    const uint32_t frames = animation.getFrameCount();
    const uint32_t step = std::max(1u, frames / kFramesRead);
    for (uint32_t frame = 0; frame < frames; frame += step) readFrame(animation, sampler, frame);
    if (frames > 0) readFrame(animation, sampler, frames - 1);

    sampler.setFrameTime(static_cast<float>(frames) * 0.5f + 0.25f);
    for (uint32_t track = 0; track < animation.getTrackCount(); ++track) {
        vgVector translation{0.0f, 0.0f, 0.0f, 1.0f}, scale{1.0f, 1.0f, 1.0f, 1.0f}, extra;
        vgQuaternion rotation;
        sampler.sampleTransform(track, &translation, &rotation, &scale);
        sampler.sampleExtra(&extra, track);
        requireFinite(translation);
        requireFinite(rotation);
        requireFinite(scale);
        requireFinite(extra);
    }
    return 0;
}
