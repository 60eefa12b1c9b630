#pragma once
// One key record per frame, kept in a ring indexed by frame on storage taken when it is made, so
// recording and looking up never touch the heap. Only frames within kSpan of the newest are kept:
// a newer frame pushes out the records that fall behind that span, and an older one is refused.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "versus/network_game_manager.h"

class KeyRecords {
public:
    static constexpr uint32_t kSpan = 8192;

    KeyRecords();

    size_t size() const { return count_; }
    bool contains(uint32_t frame) const { return find(frame) != nullptr; }
    // Null when the frame has no record.
    const KeyEntry* find(uint32_t frame) const;
    // The first record of a frame stays; false when it was there or too old to keep.
    bool insert(const KeyEntry& entry);
    // Forgets the count records of the lowest frames.
    void dropOldest(size_t count);
    void clear();

private:
    void remove(uint32_t slot);

    std::vector<KeyEntry> slots_;
    std::vector<uint8_t> used_;
    size_t count_ = 0;
    uint32_t newest_ = 0;
};
