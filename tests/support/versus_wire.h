#pragma once
// Builders of versus-link bytes for tests, fuzz seeds and benchmarks: wire frames (u16 type, u16
// length, payload) and the payloads of the packet kinds, written byte by byte as the peer writes
// them rather than through the engine's own serialisers.
#include <cstdint>
#include <cstring>
#include <vector>

namespace versus_wire {

inline void put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A frame whose length field says `length` (by default the payload's size).
inline std::vector<uint8_t> frame(uint16_t type, const std::vector<uint8_t>& payload, int length = -1) {
    std::vector<uint8_t> out;
    put16(out, type);
    put16(out, static_cast<uint16_t>(length < 0 ? payload.size() : static_cast<size_t>(length)));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// Key packet payload: reserved, tag, n, first frame, n words.
inline std::vector<uint8_t> keys(uint8_t tag, int16_t firstFrame, const std::vector<uint32_t>& words,
                                 int16_t count = -1) {
    std::vector<uint8_t> out{0, tag};
    put16(out, static_cast<uint16_t>(count < 0 ? static_cast<int16_t>(words.size()) : count));
    put16(out, static_cast<uint16_t>(firstFrame));
    for (const uint32_t word : words) put32(out, word);
    return out;
}

inline std::vector<uint8_t> sync(int32_t group, int32_t id) {
    std::vector<uint8_t> out;
    put32(out, static_cast<uint32_t>(group));
    put32(out, static_cast<uint32_t>(id));
    return out;
}

inline std::vector<uint8_t> value(int32_t v) {
    std::vector<uint8_t> out;
    put32(out, static_cast<uint32_t>(v));
    return out;
}

// Any object's bytes as a payload (a battle record, for one).
template <typename T>
std::vector<uint8_t> bytesOf(const T& object) {
    std::vector<uint8_t> out(sizeof(T));
    std::memcpy(out.data(), &object, sizeof(T));
    return out;
}

inline std::vector<uint8_t> join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace versus_wire
