#pragma once
// SHA-256 digests (libcrypto) and their lower-case hexadecimal text: what downloaded bundles and
// manifests are checked against before anything reads them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    static Digest Of(std::string_view bytes);
    static std::string HexOf(std::string_view bytes);
    // Compares a digest with 64 hexadecimal digits of either case; anything else never matches.
    static bool Matches(std::string_view bytes, std::string_view hexDigest);
    static bool IsHexDigest(std::string_view text);
};

}  // namespace platform
