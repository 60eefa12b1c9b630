#pragma once
// The packets that carry a block of bytes: type 4 (free string) and type 7 (display name). The
// bytes are never taken as terminated text, and live inside the packet, so no heap is touched.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "versus/packet_base.h"

template <uint16_t Type>
class ByteBlockPacket final : public ORVO::IPacketBase {
public:
    static constexpr uint16_t kType = Type;
    // The most a frame's payload holds (it stays under 1020 bytes).
    static constexpr uint16_t kCapacity = 1019;

    ByteBlockPacket() = default;
    // A count past kCapacity is kept as the size, so the packet fits no frame and is not sent.
    ByteBlockPacket(const void* bytes, uint16_t count) : size_(bytes ? count : 0) {
        if (bytes) std::memcpy(bytes_.data(), bytes, std::min(count, kCapacity));
    }

    uint16_t GetType() const override { return kType; }
    uint16_t GetSize() const override { return size_; }
    uint16_t Serialize(uint8_t* destination, uint16_t capacity) const override {
        if (destination == nullptr || capacity == 0 || capacity < size_ || size_ > kCapacity) return 0;
        if (size_ != 0) std::memcpy(destination, bytes_.data(), size_);
        return size_;
    }
    // More than kCapacity bytes, which no frame carries, is unusable.
    bool Deserialize(const uint8_t* source, uint16_t length) override {
        if (source == nullptr || length == 0 || length > kCapacity) return false;
        std::memcpy(bytes_.data(), source, length);
        size_ = length;
        return true;
    }

    std::span<const uint8_t> bytes() const { return {bytes_.data(), std::min(size_, kCapacity)}; }
    void clear() { size_ = 0; }

private:
    uint16_t size_ = 0;
    std::array<uint8_t, kCapacity> bytes_{};
};

using FreeStringPacket = ByteBlockPacket<4>;
using DisplayNameInfoPacket = ByteBlockPacket<7>;
