#include "platform/core/binary_reader.h"

namespace platform {

void BinaryReader::require(std::size_t count, const char* what) const {
    if (count > remaining()) {
        throw BinaryReadError(std::string(what) + ": " + std::to_string(count) + " bytes needed at offset " +
                              std::to_string(position_) + ", " + std::to_string(remaining()) + " left");
    }
}

std::int32_t BinaryReader::readInt32(const char* what) {
    require(4, what);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes_[position_ + i])} << (8 * i);
    position_ += 4;
    return static_cast<std::int32_t>(value);
}

std::uint32_t BinaryReader::read7BitEncoded(const char* what) {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        require(1, what);
        const auto byte = static_cast<std::uint8_t>(bytes_[position_++]);
        if (shift == 28 && byte > 0x0F) throw BinaryReadError(std::string(what) + ": length out of range");
        value |= std::uint32_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80) == 0) return value;
    }
    throw BinaryReadError(std::string(what) + ": length out of range");
}

std::string_view BinaryReader::readBytes(std::size_t count, const char* what) {
    require(count, what);
    const std::string_view out = bytes_.substr(position_, count);
    position_ += count;
    return out;
}

std::string_view BinaryReader::readString(const char* what) {
    const std::uint32_t length = read7BitEncoded(what);
    return readBytes(length, what);
}

}  // namespace platform
