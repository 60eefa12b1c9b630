#pragma once
// A fuzz input read front to back; past its end every value reads as 0.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace livefuzz {

class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    uint8_t u8() { return at_ < size_ ? data_[at_++] : 0; }
    uint32_t u32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(u8()) << (8 * i);
        return value;
    }
    // Up to n bytes, as an exact-size copy so that a read past them is caught.
    std::vector<uint8_t> take(size_t n) {
        const size_t at = std::min(at_, size_);
        n = std::min(n, size_ - at);
        std::vector<uint8_t> out(data_ + at, data_ + at + n);
        at_ = at + n;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace livefuzz
