#pragma once
// The packing of records that travel as text: ASCII bytes, Base64 and raw LZF streams (no header, no
// length prefix). Other players' clients read these records, so the format stays as it is.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TextBytesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextBytes {
public:
    // Decompression never grows its buffer beyond this: records come from other players.
    static constexpr std::size_t kMaxDecompressedBytes = 8u << 20;

    // Each character above 127 becomes '?'.
    static std::vector<std::uint8_t> GetBytes(std::string_view text);
    // Each byte above 127 becomes '?'.
    static std::string GetString(const std::vector<std::uint8_t>& bytes);
    static std::string ToBase64(const std::vector<std::uint8_t>& bytes);
    // Throws TextBytesError for text that is not canonical Base64.
    static std::vector<std::uint8_t> FromBase64(std::string_view text);
    // Throws TextBytesError for fewer than two bytes.
    static std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& input);
    // Throws TextBytesError for a stream that is not LZF or that would expand past the cap.
    static std::vector<std::uint8_t> Decompress(const std::vector<std::uint8_t>& input);
};
