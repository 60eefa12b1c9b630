#pragma once
// The engine's deterministic generator: xorshift128 over four signed 32-bit words, seeded by four
// linear-congruential steps. The arithmetic is fixed to the bit so that both devices of a versus
// match, and every pack-file descrambler, see the same sequence.
#include <cstdint>

class RandomGenerator {
public:
    // The start-up seed of every engine-owned generator.
    static constexpr std::int32_t kStartupSeed = 20160421;

    constexpr RandomGenerator() noexcept { seed(kStartupSeed); }
    constexpr explicit RandomGenerator(std::int32_t value) noexcept { seed(value); }

    // The state becomes the first four outputs of the linear-congruential sequence started at value.
    constexpr void seed(std::int32_t value) noexcept {
        std::uint32_t word = static_cast<std::uint32_t>(value);
        for (std::int32_t& state : state_) {
            word = word * 1103515245u + 12345u;
            state = static_cast<std::int32_t>(word);
        }
    }

    // One draw: a value in [0, 2^31 - 1]. Inline: the pack descrambler takes two per word.
    std::int32_t next() noexcept {
        const std::uint32_t s0 = static_cast<std::uint32_t>(state_[0]);
        const std::uint32_t s3 = static_cast<std::uint32_t>(state_[3]);
        const std::uint32_t t = s3 ^ (s3 << 11);
        const std::uint32_t n = s0 ^ shiftRightArithmetic(s0, 19) ^ t ^ shiftRightArithmetic(t, 8);
        state_[3] = state_[2];
        state_[2] = state_[1];
        state_[1] = state_[0];
        state_[0] = static_cast<std::int32_t>(n);
        return static_cast<std::int32_t>(n & 0x7FFFFFFFu);
    }

    // The same value as range(0, 2^32 - 1): 31 bits from one draw, the top bit from bit 30 of a second.
    std::uint32_t nextWord() noexcept {
        const std::uint32_t low31 = static_cast<std::uint32_t>(next());
        return low31 | (static_cast<std::uint32_t>(next()) >> 30) << 31;
    }

    // A uniform value in [low, high] (unsigned, inclusive). An empty span draws nothing; the full
    // 32-bit span costs exactly two draws. A low above high is taken modulo 2^32, as a wrapped span.
    std::uint32_t range(std::uint32_t low, std::uint32_t high) noexcept;

    // s0 is the newest word, s3 the oldest.
    constexpr std::int32_t stateWord(int index) const noexcept { return state_[index & 3]; }

private:
    // Right shift of a signed word: the sign bit is copied in (unlike the textbook xorshift128).
    // C++20 defines >> of a negative value as arithmetic, one instruction where the compiler did not
    // see through the masked form; the descrambler's draws are a chain of these.
    static constexpr std::uint32_t shiftRightArithmetic(std::uint32_t word, unsigned count) noexcept {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(word) >> count);
    }

    std::int32_t state_[4] = {};
};
