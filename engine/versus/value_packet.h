/*
 * One template gives each one-number packet its own class, with the type number as the only
 * difference; the body is the four bytes of the value in the machine's byte order.
 */
#pragma once
// The packets that carry one s32: type 5 (rematch request) and type 6 (keep-alive).
#include <cstdint>
#include <cstring>

#include "versus/packet_base.h"

template <uint16_t Type>
class ValuePacket final : public ORVO::IPacketBase {
public:
    static constexpr uint16_t kType = Type;
    static constexpr uint16_t kSize = 4;

    ValuePacket() = default;
    explicit ValuePacket(int32_t value) : value_(value) {}

    uint16_t GetType() const override { return kType; }
    uint16_t GetSize() const override { return kSize; }
    uint16_t Serialize(uint8_t* destination, uint16_t capacity) const override {
        // 0 means nothing was written; on a little-endian machine the value 1 gives the bytes 1,
        // 0, 0, 0.
        if (destination == nullptr || capacity < kSize) return 0;
        std::memcpy(destination, &value_, kSize);
        return kSize;
    }
    bool Deserialize(const uint8_t* source, uint16_t length) override {
        // A longer buffer is accepted and only its first 4 bytes are read; a shorter one keeps the
        // old value.
        if (source == nullptr || length < kSize) return false;
        std::memcpy(&value_, source, kSize);
        return true;
    }

    int32_t value() const { return value_; }

private:
    int32_t value_ = 0;
};

using RematchInfoPacket = ValuePacket<5>;
using KeepAliveInfoPacket = ValuePacket<6>;
