#pragma once
// Packet type 2: the sending player's battle record with the stage the sender chose.
#include <cstdint>

#include "versus/packet_base.h"
#include "versus/player_battle_info.h"

class BattleInfoPacket final : public ORVO::IPacketBase {
public:
    static constexpr uint16_t kType = 2;
    static constexpr uint16_t kSize = sizeof(PlayerBattleInfo::VersusPayload);

    // The empty state: zeros, costume 1 and nine default skills.
    BattleInfoPacket();
    BattleInfoPacket(const PlayerBattleInfo& record, int32_t stageId, int32_t stageParam);

    uint16_t GetType() const override { return kType; }
    uint16_t GetSize() const override { return kSize; }
    uint16_t Serialize(uint8_t* destination, uint16_t capacity) const override;
    bool Deserialize(const uint8_t* source, uint16_t length) override;

    const PlayerBattleInfo::VersusPayload& payload() const { return payload_; }
    // Whether a whole record arrived; the empty state never counts as one.
    bool complete() const { return complete_; }

private:
    PlayerBattleInfo::VersusPayload payload_;
    bool complete_ = false;
};
