#pragma once
// Bytes of a packed 32-bit word, each 0..255 (a colour packs red low, alpha high).
#include <cstdint>

class BattleCoreBytes {
public:
    static constexpr int32_t Byte0(int32_t word) {
        return static_cast<int32_t>(static_cast<uint32_t>(word) & 0xFFu);
    }
    static constexpr int32_t Byte1(int32_t word) {
        return static_cast<int32_t>((static_cast<uint32_t>(word) >> 8) & 0xFFu);
    }
    static constexpr int32_t Byte2(int32_t word) {
        return static_cast<int32_t>((static_cast<uint32_t>(word) >> 16) & 0xFFu);
    }
    static constexpr int32_t Byte3(int32_t word) {
        return static_cast<int32_t>(static_cast<uint32_t>(word) >> 24);
    }
};
