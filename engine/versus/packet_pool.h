#pragma once
// The received packets of a session, made once when the session is set up: a pooled packet is
// handed out again once nobody else holds it, so a running round receives without touching the
// heap. When every pooled packet of a type is held (a backlog, a flooding peer), a fresh one is
// made and let go after use: the pool never grows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "versus/packet_base.h"
#include "versus/packet_factory.h"

class PacketPool {
public:
    PacketPool();
    PacketPool(const PacketPool&) = delete;
    PacketPool& operator=(const PacketPool&) = delete;

    // As PacketFactory::create: the packet whatever Deserialize reported, nothing for an unknown type.
    std::shared_ptr<ORVO::IPacketBase> create(const uint8_t* payload, uint16_t length, uint16_t type);
    size_t pooled(uint16_t type) const { return type < slots_.size() ? slots_[type].size() : 0; }

private:
    std::array<std::vector<std::shared_ptr<ORVO::IPacketBase>>, PacketFactory::kLastType + 1> slots_;
};
