#include "versus/key_records.h"

#include <algorithm>

KeyRecords::KeyRecords() : slots_(kSpan), used_(kSpan, 0) {}

const KeyEntry* KeyRecords::find(uint32_t frame) const {
    const uint32_t slot = frame % kSpan;
    if (used_[slot] == 0 || slots_[slot].frame != frame) return nullptr;
    return &slots_[slot];
}

bool KeyRecords::insert(const KeyEntry& entry) {
    const uint32_t frame = entry.frame;
    if (count_ != 0 && frame > newest_) {
        // Every slot between the newest and this frame may hold a record now out of the span.
        if (frame - newest_ >= kSpan) {
            clear();
        } else {
            for (uint32_t f = newest_ + 1; f != frame + 1; ++f) {
                if (used_[f % kSpan] != 0) remove(f % kSpan);
            }
        }
    } else if (count_ != 0 && newest_ - frame >= kSpan) {
        return false;
    }
    const uint32_t slot = frame % kSpan;
    if (used_[slot] != 0) return false;
    slots_[slot] = entry;
    used_[slot] = 1;
    if (count_ == 0 || frame > newest_) newest_ = frame;
    ++count_;
    return true;
}

// The frames kept lie in (newest - kSpan, newest], so a walk up from the span's start meets them in order.
void KeyRecords::dropOldest(size_t count) {
    const uint32_t start = newest_ >= kSpan - 1 ? newest_ - (kSpan - 1) : 0;
    for (uint32_t f = start; count != 0 && count_ != 0; ++f) {
        const uint32_t slot = f % kSpan;
        if (used_[slot] != 0) {
            remove(slot);
            --count;
        }
        if (f == newest_) break;
    }
}

void KeyRecords::clear() {
    std::fill(used_.begin(), used_.end(), uint8_t{0});
    count_ = 0;
    newest_ = 0;
}

void KeyRecords::remove(uint32_t slot) {
    used_[slot] = 0;
    --count_;
}
