/*
 * Maps a frame's type number to a packet object and fills it from the payload; create relies on
 * makeEmpty for the object.
 */
#include "versus/packet_factory.h"

#include "versus/battle_info_packet.h"
#include "versus/byte_block_packet.h"
#include "versus/key_packet.h"
#include "versus/sync_packet.h"
#include "versus/value_packet.h"

namespace PacketFactory {

std::shared_ptr<ORVO::IPacketBase> makeEmpty(uint16_t type) {
    switch (type) {
        case KeyPacket::kType:
            return std::make_shared<KeyPacket>();
        case BattleInfoPacket::kType:
            return std::make_shared<BattleInfoPacket>();
        case SyncPacket::kType:
            return std::make_shared<SyncPacket>();
        case FreeStringPacket::kType:
            return std::make_shared<FreeStringPacket>();
        case RematchInfoPacket::kType:
            return std::make_shared<RematchInfoPacket>();
        case KeepAliveInfoPacket::kType:
            return std::make_shared<KeepAliveInfoPacket>();
        case DisplayNameInfoPacket::kType:
            return std::make_shared<DisplayNameInfoPacket>();
        default:
            // The null travels through create to the session's queue, which drops it, so an
            // unknown frame is skipped without ending the link.
            return nullptr;
    }
}

std::shared_ptr<ORVO::IPacketBase> create(const uint8_t* payload, uint16_t length, uint16_t type) {
    std::shared_ptr<ORVO::IPacketBase> packet = makeEmpty(type);
    // The result is dropped on purpose: a packet with an unusable payload is still returned, so
    // its taker sees that one arrived.
    if (packet) static_cast<void>(packet->Deserialize(payload, length));
    return packet;
}

}  // namespace PacketFactory
