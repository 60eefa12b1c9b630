// The versus peer's byte stream, as a misbehaving peer may send it, through the whole receiving
// side: the session cutting frames (reads cut to the input's chunk size), the packet factory and
// every packet's Deserialize, the manager's update with its checks of the peer's record, keys and
// sync points, and the receiver input turning keys into rings.
// Input: byte 0 the read chunk size (0: whole reads), byte 1 the manager's key tag, then the bytes
// the peer sends.
#include <cstdint>
#include <memory>
#include <vector>

#include "versus/battle_info_packet.h"
#include "versus/byte_block_packet.h"
#include "versus/key_packet.h"
#include "versus/network_game_manager_network.h"
#include "versus/network_memory_link.h"
#include "versus/network_player_input.h"
#include "versus/packet_factory.h"
#include "versus/player_battle_info.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// Every packet kind reads the whole input as a payload; what a key packet read, it writes back.
void deserializeAll(const std::vector<uint8_t>& bytes) {
    const auto length = static_cast<uint16_t>(std::min<size_t>(bytes.size(), 0xFFFF));
    for (uint16_t type = PacketFactory::kFirstType; type <= PacketFactory::kLastType; ++type) {
        const auto packet = PacketFactory::create(bytes.data(), length, type);
        check(packet && packet->GetType() == type);
        std::vector<uint8_t> out(packet->GetSize());
        const uint16_t written = packet->Serialize(out.data(), static_cast<uint16_t>(out.size()));
        check(written <= out.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::vector<uint8_t> stream(data + 2, data + size);
    deserializeAll(stream);

    auto link = std::make_shared<NetworkMemoryLink>();
    link->readChunk[0] = data[0];
    NetworkPathConfig paths;
    paths.kinds = {NetworkPathConfig::kMemory};
    paths.memoryLink = link;
    NetworkGameManagerNetwork manager(paths);
    manager.EndOperation();  // the joining side takes the stage from the peer's record
    manager.SetKeyTag(static_cast<int8_t>(data[1]));
    NetworkPlayerInputReceiver receiver;
    receiver.setManager(&manager);
    receiver.setDelay(3);
    link->inject(0, stream.data(), stream.size());

    for (uint32_t frame = 0; frame < 64 && !manager.IsDisconnected(); ++frame) {
        manager.Update();
        receiver.setFrame(frame);
        if (receiver.isFrameAvailable())
            receiver.update();
        else
            receiver.flush();
        int32_t flag = 0, length = 0;
        const void* text = manager.ReceiveFreeString(&flag, &length);
        check(text != nullptr && length >= 0 && length < 1020 && (flag == 1) == (length > 0));
        for (int32_t id = 0; id <= 4; ++id) static_cast<void>(manager.ConsumeSyncPoint(id));
        static_cast<void>(manager.isRematchAgreed());
        check(manager.session()->queuedPackets() <= 5 * NetworkSession::kMaxQueuedPerType + 4096);
    }
    if (const auto remote = manager.GetRemotePlayerInfo()) {
        check(PlayerBattleInfo::checkPacket(remote->buildPacket(0, 0)) ==
              PlayerBattleInfo::PacketResult::Applied);
        check(manager.GetStageId() >= 0 && manager.GetStageId() < NetworkGameManagerNetwork::kStageIdLimit);
    }
    check(receiver.recordCount() <= NetworkPlayerInputReceiver::kMaxAhead + 64 + 1);
    return 0;
}
