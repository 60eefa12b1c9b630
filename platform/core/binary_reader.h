#pragma once
// A bounds-checked cursor over bytes: little-endian integers and 7-bit length-prefixed strings. Every
// read that would pass the end, and every length larger than the bytes that remain, raises
// BinaryReadError naming what was being read, so no size taken from the input drives an allocation.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class BinaryReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::int32_t readInt32(const char* what);
    // An unsigned count in groups of seven bits, least significant first (at most five bytes).
    std::uint32_t read7BitEncoded(const char* what);
    std::string_view readBytes(std::size_t count, const char* what);
    // A 7-bit encoded byte count followed by that many bytes.
    std::string_view readString(const char* what);

    std::size_t remaining() const { return bytes_.size() - position_; }
    std::size_t position() const { return position_; }

private:
    void require(std::size_t count, const char* what) const;

    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace platform
