/*
 * Owns the slot array and drops kept values by counting passes up: a slot whose stored pass
 * differs from the current one counts as empty, so clear touches no slot.
 */
#include "presentation/anim/track_sample_memo.h"

#include <new>
#include <utility>

#include "presentation/anim/anim_status.h"
#include "presentation/anim/kv_animation.h"

namespace kvAnimation {

CTrackSampleMemo::~CTrackSampleMemo() {
    kvAnimation::free(slots_);
}

uint32_t CTrackSampleMemo::setup(uint32_t trackCount) {
    Slot* slots = nullptr;
    if (trackCount > 0) {
        void* block = allocate(std::size_t{trackCount} * sizeof(Slot), kAllocationAlignment);
        if (!block) return anim_status::kNoMemory;
        slots = static_cast<Slot*>(block);
        // The heap gives raw memory; placement new sets pass to 0, which is never current.
        for (uint32_t i = 0; i < trackCount; ++i) new (&slots[i]) Slot();
    }
    // Freed only after the new allocation succeeded, so kNoMemory leaves the old slots usable.
    kvAnimation::free(slots_);
    slots_ = slots;
    count_ = trackCount;
    clear();
    return anim_status::kOk;
}

void CTrackSampleMemo::swap(CTrackSampleMemo& other) noexcept {
    std::swap(slots_, other.slots_);
    std::swap(count_, other.count_);
    std::swap(pass_, other.pass_);
    std::swap(key_, other.key_);
    std::swap(boneData_, other.boneData_);
    std::swap(framePass_, other.framePass_);
    std::swap(frameBlock_, other.frameBlock_);
}

void CTrackSampleMemo::clear() {
    ++pass_;
    boneData_ = nullptr;
    ++framePass_;
    frameBlock_ = {};
}

}  // namespace kvAnimation
