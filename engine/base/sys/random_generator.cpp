/*
 * Draws uniform values in a closed range from the generator's 31-bit draws.
 */
#include "base/sys/random_generator.h"

namespace {

constexpr std::uint32_t kSignBit = 0x80000000u;
constexpr std::uint32_t kDrawMask = 0x7FFFFFFFu;

}  // namespace

constinit RandomGenerator engineRandom{RandomGenerator::kStartupSeed};

std::uint32_t RandomGenerator::range(std::uint32_t low, std::uint32_t high) noexcept {
    const std::uint32_t span = high - low;
    if (span == 0) {
        return low;
    }
    if (span == kDrawMask) {
        return low + static_cast<std::uint32_t>(next());
    }
    if (span < kSignBit) {
        // Results share the draws in buckets of equal width. For range(0, 2) the bucket is
        // 715827882, so the draws 2147483646 and 2147483647 give 3, above the span, and are drawn
        // again.
        const std::uint32_t bucket = kSignBit / (span + 1);
        std::uint32_t value;
        do {
            value = static_cast<std::uint32_t>(next()) / bucket;
        } while (value > span);
        return low + value;
    }
    std::uint32_t value;
    do {
        const std::uint32_t low31 = static_cast<std::uint32_t>(next());
        value = low31 + range(0, 1) * kSignBit;
    } while (value > span);
    return low + value;
}
