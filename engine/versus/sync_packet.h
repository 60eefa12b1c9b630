/*
 * Carries two 32-bit numbers as a fixed eight-byte body; the type number is told by GetType and is
 * not among the bytes written.
 */
#pragma once
// Packet type 3: a sync point of the peer (group, sync id).
#include <cstdint>

#include "versus/packet_base.h"

class SyncPacket final : public ORVO::IPacketBase {
public:
    static constexpr uint16_t kType = 3;
    // Two fields of 4 bytes each; a new field must raise this and extend both copy methods, which
    // check lengths against it.
    static constexpr uint16_t kSize = 8;

    SyncPacket() = default;
    SyncPacket(int32_t group, int32_t syncId) : group_(group), syncId_(syncId) {}

    uint16_t GetType() const override { return kType; }
    uint16_t GetSize() const override { return kSize; }
    uint16_t Serialize(uint8_t* destination, uint16_t capacity) const override;
    bool Deserialize(const uint8_t* source, uint16_t length) override;

    int32_t group() const { return group_; }
    int32_t syncId() const { return syncId_; }

private:
    int32_t group_ = 0;
    int32_t syncId_ = 0;
};
