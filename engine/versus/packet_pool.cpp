#include "versus/packet_pool.h"

#include "versus/battle_info_packet.h"
#include "versus/byte_block_packet.h"
#include "versus/key_packet.h"
#include "versus/sync_packet.h"
#include "versus/value_packet.h"

namespace {

// Packets kept per type: a correct peer's keys arrive one or two a step and are taken every step;
// the other types come a few per battle.
constexpr std::array<size_t, PacketFactory::kLastType + 1> kPooledPerType = {0, 32, 2, 8, 2, 2, 2, 2};

// A reused packet starts from the empty state, as a fresh one does.
void empty(ORVO::IPacketBase& packet) {
    switch (packet.GetType()) {
        case KeyPacket::kType:
            static_cast<KeyPacket&>(packet).reset(0, 0);
            break;
        case BattleInfoPacket::kType:
            static_cast<BattleInfoPacket&>(packet) = BattleInfoPacket();
            break;
        case SyncPacket::kType:
            static_cast<SyncPacket&>(packet) = SyncPacket();
            break;
        case FreeStringPacket::kType:
            static_cast<FreeStringPacket&>(packet).clear();
            break;
        case RematchInfoPacket::kType:
            static_cast<RematchInfoPacket&>(packet) = RematchInfoPacket();
            break;
        case KeepAliveInfoPacket::kType:
            static_cast<KeepAliveInfoPacket&>(packet) = KeepAliveInfoPacket();
            break;
        case DisplayNameInfoPacket::kType:
            static_cast<DisplayNameInfoPacket&>(packet).clear();
            break;
        default:
            break;
    }
}

}  // namespace

PacketPool::PacketPool() {
    for (uint16_t type = PacketFactory::kFirstType; type <= PacketFactory::kLastType; ++type) {
        slots_[type].reserve(kPooledPerType[type]);
        for (size_t i = 0; i < kPooledPerType[type]; ++i)
            slots_[type].push_back(PacketFactory::makeEmpty(type));
    }
}

std::shared_ptr<ORVO::IPacketBase> PacketPool::create(const uint8_t* payload, uint16_t length,
                                                      uint16_t type) {
    if (type >= slots_.size()) return nullptr;
    for (const std::shared_ptr<ORVO::IPacketBase>& slot : slots_[type]) {
        // Only the pool holds it: nobody can see it change.
        if (slot.use_count() != 1) continue;
        empty(*slot);
        static_cast<void>(slot->Deserialize(payload, length));
        return slot;
    }
    return PacketFactory::create(payload, length, type);
}
