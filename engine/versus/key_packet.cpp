#include "versus/key_packet.h"

#include <cstring>

namespace {

void put16(uint8_t* at, int16_t value) {
    std::memcpy(at, &value, sizeof(value));
}

int16_t get16(const uint8_t* at) {
    int16_t value = 0;
    std::memcpy(&value, at, sizeof(value));
    return value;
}

}  // namespace

uint16_t KeyPacket::GetSize() const {
    return static_cast<uint16_t>(4 * entries_.size() + kHeaderSize);
}

uint16_t KeyPacket::Serialize(uint8_t* destination, uint16_t capacity) const {
    if (destination == nullptr || capacity < kHeaderSize) return 0;
    destination[0] = reserved_;
    destination[1] = keyTag_;
    put16(destination + 2, static_cast<int16_t>(entries_.size()));
    if (!entries_.empty()) put16(destination + 4, static_cast<int16_t>(entries_.front().frame));
    size_t at = kHeaderSize;
    for (const KeyEntry& entry : entries_) {
        if (at + 4 > capacity) break;
        std::memcpy(destination + at, &entry.keys, 4);
        at += 4;
    }
    return static_cast<uint16_t>(at);
}

bool KeyPacket::Deserialize(const uint8_t* source, uint16_t length) {
    if (source == nullptr || length < kHeaderSize) return false;
    reserved_ = source[0];
    keyTag_ = source[1];
    const int32_t count = get16(source + 2);
    const int32_t first = get16(source + 4);
    entries_.clear();
    for (int32_t i = 0; i < count; ++i) {
        const size_t at = kHeaderSize + 4 * static_cast<size_t>(i);
        if (at + 4 > length) return false;
        KeyEntry entry;
        entry.frame = static_cast<uint32_t>(first + i);
        std::memcpy(&entry.keys, source + at, 4);
        entries_.push_back(entry);
    }
    return true;
}
