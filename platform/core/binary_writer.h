#pragma once
// Builds bytes in the layout BinaryReader reads: little-endian integers and 7-bit length-prefixed strings.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class BinaryWriter {
public:
    void writeInt32(std::int32_t value);
    void write7BitEncoded(std::uint32_t value);
    void writeBytes(std::string_view bytes) { bytes_.append(bytes); }
    void writeString(std::string_view text);

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }
    void reserve(std::size_t size) { bytes_.reserve(size); }

private:
    std::string bytes_;
};

}  // namespace platform
