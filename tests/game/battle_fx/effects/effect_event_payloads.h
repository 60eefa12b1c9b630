#pragma once
// The payload blocks of the engine events the effect actions hear, as the engine builds them (a
// three-float vector, a 32-bit value), and a dispatch of one through the battle event hub. The effect
// tests and the fuzz target's seeds use these.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "game/services/battle_event_hub.h"

namespace effect_payloads {

inline std::vector<std::uint8_t> Vector(float x, float y, float z) {
    const float values[3] = {x, y, z};
    std::vector<std::uint8_t> bytes(sizeof values);
    std::memcpy(bytes.data(), values, sizeof values);
    return bytes;
}

inline std::vector<std::uint8_t> Int(std::int32_t value) {
    std::vector<std::uint8_t> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// The block cut to its first `size` bytes (the engine's shorter payloads).
inline std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size < bytes.size() ? size : bytes.size());
    return bytes;
}

inline void Dispatch(std::string_view key, int player, const std::vector<std::uint8_t>& payload) {
    BattleEventHub::get_Instance().Dispatch(key, player, payload.empty() ? nullptr : payload.data(),
                                            static_cast<int>(payload.size()));
}

}  // namespace effect_payloads
