#pragma once
// A growing byte buffer written at explicit positions: the record writers lay out headers, tables
// and data areas with it. Little-endian unless told otherwise; writes past the end grow the buffer.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace datatool {

class RecordBytes {
public:
    explicit RecordBytes(bool bigEndian = false) : bigEndian_(bigEndian) {}

    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

    void resize(size_t size) { bytes_.resize(size); }
    void alignTo(size_t alignment) { bytes_.resize((bytes_.size() + alignment - 1) / alignment * alignment); }

    void put8(size_t at, uint8_t value) { put(at, value, 1); }
    void put16(size_t at, uint16_t value) { put(at, value, 2); }
    void put32(size_t at, uint32_t value) { put(at, value, 4); }
    void put64(size_t at, uint64_t value) { put(at, value, 8); }
    void putF32(size_t at, float value) { put32(at, std::bit_cast<uint32_t>(value)); }

    // A zero-terminated text in a field of capacity bytes, zero-filled; the text must leave room for
    // its terminator.
    void putText(size_t at, std::string_view text, size_t capacity) {
        if (text.size() >= capacity || text.find('\0') != std::string_view::npos) {
            throw std::invalid_argument("text \"" + std::string(text) + "\" does not fit its field of " +
                                        std::to_string(capacity) + " bytes");
        }
        grow(at + capacity);
        std::memset(bytes_.data() + at, 0, capacity);
        std::memcpy(bytes_.data() + at, text.data(), text.size());
    }

    // Appends and returns where the appended bytes start.
    size_t append(std::span<const uint8_t> data) {
        const size_t at = bytes_.size();
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return at;
    }
    size_t appendString(std::string_view text) {
        const size_t at = append({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
        bytes_.push_back(0);
        return at;
    }

private:
    void grow(size_t end) {
        if (bytes_.size() < end) bytes_.resize(end);
    }
    void put(size_t at, uint64_t value, size_t width) {
        grow(at + width);
        for (size_t i = 0; i < width; ++i) {
            const size_t shift = 8 * (bigEndian_ ? width - 1 - i : i);
            bytes_[at + i] = static_cast<uint8_t>(value >> shift);
        }
    }

    bool bigEndian_;
    std::vector<uint8_t> bytes_;
};

}  // namespace datatool
