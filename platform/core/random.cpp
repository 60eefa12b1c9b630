#include "platform/core/random.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// xorshift128 state; a zero state would stay zero, so seeding mixes the seed in first.
uint32_t state[4] = {123456789u, 362436069u, 521288629u, 88675123u};

uint32_t Mix(uint32_t& s) {
    s += 0x9e3779b9u;
    uint32_t z = s;
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
}

}  // namespace

void Random::InitState(uint32_t seed) {
    for (auto& word : state) word = Mix(seed) | 1u;
}

uint32_t Random::Next() {
    const uint32_t t = state[0] ^ (state[0] << 11);
    state[0] = state[1];
    state[1] = state[2];
    state[2] = state[3];
    state[3] = state[3] ^ (state[3] >> 19) ^ t ^ (t >> 8);
    return state[3];
}

float Random::value() {
    // 24 bits over 2^24 - 1: both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    return std::clamp(low + (high - low) * value(), low, high);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace platform
