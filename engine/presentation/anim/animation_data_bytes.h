#pragma once
// Reads of one animation block in its byte order, and the in-place byte reversal that converts it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/byte_view.h"

namespace kvAnimation {

static_assert(std::endian::native == std::endian::little,
              "animation blocks are read on a little-endian host");

using BattleCore::reverseBytes;

// Reads of one animation block in the block's byte order.
using AnimationDataBytes = BattleCore::ByteView;

// Unchecked loads for offsets already checked against the block.
inline uint16_t loadU16(const uint8_t* at) {
    uint16_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}
inline uint32_t loadU32(const uint8_t* at) {
    uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}
inline float loadF32(const uint8_t* at) {
    float value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Reverses count consecutive fields of T at at, in place.
template <class T>
void reverseFields(uint8_t* at, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, at += sizeof(T)) {
        T value;
        std::memcpy(&value, at, sizeof value);
        value = reverseBytes(value);
        std::memcpy(at, &value, sizeof value);
    }
}

}  // namespace kvAnimation
