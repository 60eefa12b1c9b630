#include "platform/core/random_bytes.h"

#include <random>

namespace platform {

std::string RandomBytes::Hex(std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string text;
    text.reserve(count * 2);
    unsigned int bits = 0;
    int left = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (left == 0) {
            bits = source();
            left = 4;
        }
        const unsigned int byte = bits & 0xffu;
        bits >>= 8;
        --left;
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xfu]);
    }
    return text;
}

}  // namespace platform
