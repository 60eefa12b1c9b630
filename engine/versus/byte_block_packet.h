#pragma once
// The packets that carry a block of bytes: type 4 (free string) and type 7 (display name). The
// bytes are never taken as terminated text.
#include <cstdint>
#include <cstring>
#include <vector>

#include "versus/packet_base.h"

template <uint16_t Type>
class ByteBlockPacket final : public ORVO::IPacketBase {
public:
    static constexpr uint16_t kType = Type;

    ByteBlockPacket() = default;
    ByteBlockPacket(const void* bytes, uint16_t count)
        : bytes_(static_cast<const uint8_t*>(bytes),
                 static_cast<const uint8_t*>(bytes) + (bytes ? count : 0)) {}

    uint16_t GetType() const override { return kType; }
    uint16_t GetSize() const override { return static_cast<uint16_t>(bytes_.size()); }
    uint16_t Serialize(uint8_t* destination, uint16_t capacity) const override {
        if (destination == nullptr || capacity == 0 || capacity < bytes_.size()) return 0;
        if (!bytes_.empty()) std::memcpy(destination, bytes_.data(), bytes_.size());
        return static_cast<uint16_t>(bytes_.size());
    }
    bool Deserialize(const uint8_t* source, uint16_t length) override {
        if (source == nullptr || length == 0) return false;
        bytes_.assign(source, source + length);
        return true;
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

using FreeStringPacket = ByteBlockPacket<4>;
using DisplayNameInfoPacket = ByteBlockPacket<7>;
