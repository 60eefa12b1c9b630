#pragma once
// Turns a received frame into the packet of its type; nothing for a type the link does not know.
#include <cstdint>
#include <memory>

#include "versus/packet_base.h"

namespace PacketFactory {

constexpr uint16_t kFirstType = 1;
constexpr uint16_t kLastType = 7;

// A packet of the type in its empty state; nothing for an unknown type.
std::shared_ptr<ORVO::IPacketBase> makeEmpty(uint16_t type);

// The packet whatever Deserialize reported: an unusable payload leaves it in its empty state.
std::shared_ptr<ORVO::IPacketBase> create(const uint8_t* payload, uint16_t length, uint16_t type);

}  // namespace PacketFactory
