#pragma once
// 32-bit words of the library's data blocks, which may be unaligned and may be stored in the other
// byte order until converted in place.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

namespace kvAnimation::block_words {

inline uint32_t byteSwapped(uint32_t value) {
    return value >> 24 | (value >> 8 & 0xFF00u) | (value << 8 & 0xFF0000u) | value << 24;
}

inline uint32_t load(const uint8_t* p) {
    uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

inline void reverse(uint8_t* p, std::size_t words) {
    for (std::size_t i = 0; i < words; ++i, p += 4) {
        std::swap(p[0], p[3]);
        std::swap(p[1], p[2]);
    }
}

}  // namespace kvAnimation::block_words
