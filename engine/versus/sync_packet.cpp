/*
 * Copies the two fields to and from eight raw bytes in the machine's own byte order, so both peers
 * must share that order.
 */
#include "versus/sync_packet.h"

#include <cstring>

uint16_t SyncPacket::Serialize(uint8_t* destination, uint16_t capacity) const {
    if (destination == nullptr || capacity < kSize) return 0;
    std::memcpy(destination, &group_, 4);
    std::memcpy(destination + 4, &syncId_, 4);
    return kSize;
}

bool SyncPacket::Deserialize(const uint8_t* source, uint16_t length) {
    // Checked before any copy, so a refused packet leaves both fields as they were.
    if (source == nullptr || length < kSize) return false;
    std::memcpy(&group_, source, 4);
    std::memcpy(&syncId_, source + 4, 4);
    return true;
}
