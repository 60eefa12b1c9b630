/*
 * Packs a run of key entries into bytes and reads them back. The layout is two single bytes, a
 * 16-bit count, the 16-bit number of the first frame, then four bytes of keys per entry from
 * offset 6. The reader rebuilds the later frame numbers by counting up.
 */
#include "versus/key_packet.h"

#include <algorithm>
#include <cstring>

namespace {

void put16(uint8_t* at, int16_t value) {
    // memcpy works at any alignment, which a cast pointer would not.
    std::memcpy(at, &value, sizeof(value));
}

int16_t get16(const uint8_t* at) {
    int16_t value = 0;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

}  // namespace

// Saturates rather than wrapping, so an overfull packet is never taken for a small one.
uint16_t KeyPacket::GetSize() const {
    // Uses the full count, not the kept one: 253 entries give 1018, while a 254th, though not
    // stored, gives 1022.
    return static_cast<uint16_t>(std::min<size_t>(4 * count_ + kHeaderSize, 0xFFFF));
}

uint16_t KeyPacket::Serialize(uint8_t* destination, uint16_t capacity) const {
    if (destination == nullptr || capacity < kHeaderSize) return 0;
    const std::span<const KeyEntry> kept = entries();
    // The count written is the count of entries that fit.
    const size_t count = std::min<size_t>(kept.size(), (capacity - kHeaderSize) / 4);
    destination[0] = reserved_;
    destination[1] = keyTag_;
    put16(destination + 2, static_cast<int16_t>(count));
    // Only the first frame number is written, so entries must be consecutive: frames 100, 101, 102
    // travel as 100 and three key words.
    put16(destination + 4, count != 0 ? static_cast<int16_t>(kept.front().frame) : int16_t{0});
    for (size_t i = 0; i < count; ++i) std::memcpy(destination + kHeaderSize + 4 * i, &kept[i].keys, 4);
    return static_cast<uint16_t>(kHeaderSize + 4 * count);
}

bool KeyPacket::Deserialize(const uint8_t* source, uint16_t length) {
    if (source == nullptr || length < kHeaderSize) return false;
    reserved_ = source[0];
    keyTag_ = source[1];
    const int32_t count = get16(source + 2);
    const int32_t first = get16(source + 4);
    count_ = 0;
    for (int32_t i = 0; i < count; ++i) {
        const size_t at = kHeaderSize + 4 * static_cast<size_t>(i);
        // No frame carries more than kMaxEntries.
        if (at + 4 > length || count_ == kMaxEntries) return false;
        // Entries read before a failure stay in the packet. A count of 3 in 14 bytes fills two and
        // then fails, so the contents count only when the result is true.
        KeyEntry& entry = entries_[count_++];
        entry.frame = static_cast<uint32_t>(first + i);
        std::memcpy(&entry.keys, source + at, 4);
    }
    return true;
}
