#pragma once
// Standard Base64 (RFC 4648 alphabet, with trailing fill characters).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Strict: a length that is not a multiple of 4, a character outside the alphabet, fill characters
    // anywhere but at the end, or non-zero bits after the last full byte give nothing.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace platform
