#pragma once
// MD5 digests of byte strings (RFC 1321), and their lower-case hexadecimal text. MD5 only detects
// damage here; it is no protection against anyone who means to forge a file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    void update(std::string_view bytes);
    // The digest of everything added; the hasher starts over afterwards.
    Digest finish();

    static Digest Of(std::string_view bytes);
    // Two lower-case hexadecimal digits a byte, in order.
    static std::string ToHex(std::span<const std::uint8_t> bytes);

private:
    void reset();
    void transform(const std::uint8_t* block);

    std::array<std::uint32_t, 4> state_{};
    std::array<std::uint8_t, 64> buffer_{};
    std::uint64_t length_ = 0;  // bytes added so far
};

}  // namespace platform
