#pragma once
// The engine's one bounds-checked reader of binary data: reads at absolute offsets that never leave
// [0, size), in the data's byte order, and a cursor for formats read front to back. Offsets are
// 64-bit so no sum of stored fields can wrap.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace BattleCore {

inline uint16_t reverseBytes(uint16_t value) { return static_cast<uint16_t>(value << 8 | value >> 8); }
inline uint32_t reverseBytes(uint32_t value) { return __builtin_bswap32(value); }
inline uint64_t reverseBytes(uint64_t value) { return __builtin_bswap64(value); }

template <class T>
T reverseValue(T value) {
    static_assert(std::is_trivially_copyable_v<T> && (sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8));
    using Word = std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
    Word word;
    std::memcpy(&word, &value, sizeof word);
    word = reverseBytes(word);
    std::memcpy(&value, &word, sizeof word);
    return value;
}

class ByteView {
public:
    ByteView() = default;
    // reversed: the data's byte order is the opposite of the host's.
    ByteView(const uint8_t* data, uint64_t size, bool reversed = false)
        : data_(data), size_(data ? size : 0), reversed_(reversed) {}

    const uint8_t* data() const { return data_; }
    uint64_t size() const { return size_; }
    bool reversed() const { return reversed_; }

    // True when [offset, offset + length) lies inside the data.
    bool contains(uint64_t offset, uint64_t length) const { return offset <= size_ && length <= size_ - offset; }

    template <class T>
    bool read(uint64_t offset, T& value) const {
        if (!contains(offset, sizeof(T))) return false;
        std::memcpy(&value, data_ + offset, sizeof(T));
        if constexpr (sizeof(T) > 1) {
            if (reversed_) value = reverseValue(value);
        }
        return true;
    }
    bool readU16(uint64_t offset, uint16_t& value) const { return read(offset, value); }
    bool readU32(uint64_t offset, uint32_t& value) const { return read(offset, value); }
    bool readI64(uint64_t offset, int64_t& value) const { return read(offset, value); }

private:
    const uint8_t* data_ = nullptr;
    uint64_t size_ = 0;
    bool reversed_ = false;
};

// Front-to-back reading over a ByteView: a read that does not fit fails and moves nothing.
class ByteCursor {
public:
    explicit ByteCursor(ByteView view) : view_(view) {}
    explicit ByteCursor(std::span<const uint8_t> bytes) : view_(bytes.data(), bytes.size()) {}

    uint64_t position() const { return position_; }
    uint64_t remaining() const { return view_.size() - position_; }

    bool seek(uint64_t position) {
        if (position > view_.size()) return false;
        position_ = position;
        return true;
    }

    template <class T>
    bool read(T& value) {
        if (!view_.read(position_, value)) return false;
        position_ += sizeof(T);
        return true;
    }

    bool readBytes(uint64_t count, std::span<const uint8_t>& bytes) {
        if (!view_.contains(position_, count)) return false;
        bytes = {view_.data() + position_, static_cast<size_t>(count)};
        position_ += count;
        return true;
    }

    // A zero-terminated text whose field (text and terminator) is padded to a multiple of align.
    bool readPaddedText(uint64_t align, std::string_view& text) {
        const uint8_t* begin = view_.data() + position_;
        const uint8_t* end = view_.data() + view_.size();
        const uint8_t* terminator = std::find(begin, end, uint8_t{0});
        if (terminator == end) return false;
        const auto length = static_cast<uint64_t>(terminator - begin);
        const uint64_t field = (length + align) / align * align;
        std::span<const uint8_t> bytes;
        if (!readBytes(field, bytes)) return false;
        text = std::string_view(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(length));
        return true;
    }

private:
    ByteView view_;
    uint64_t position_ = 0;
};

}  // namespace BattleCore
