/*
 * Appends integers and length-prefixed text to one growing byte string, with the low part first
 * whatever the machine's own byte order.
 */
#include "platform/core/binary_writer.h"

#include <stdexcept>

namespace platform {

void BinaryWriter::writeInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void BinaryWriter::write7BitEncoded(std::uint32_t value) {
    // The high bit marks that more bytes follow: 300 becomes AC 02, and zero still yields one
    // byte.
    while (value >= 0x80) {
        bytes_.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes_.push_back(static_cast<char>(value));
}

void BinaryWriter::writeString(std::string_view text) {
    // Readers take the length as a signed 32-bit count.
    if (text.size() > 0x7FFFFFFF) throw std::length_error("BinaryWriter: string longer than 2 GiB");
    write7BitEncoded(static_cast<std::uint32_t>(text.size()));
    writeBytes(text);
}

}  // namespace platform
