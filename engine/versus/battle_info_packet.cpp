/*
 * Turns a battle record into the packet's raw bytes and back by copying the payload struct whole.
 */
#include "versus/battle_info_packet.h"

#include <cstring>

#include "fighter/skill_info.h"

BattleInfoPacket::BattleInfoPacket() : payload_{} {
    payload_.recordType = 1;
    for (auto& skill : payload_.skills) skill = SkillInfo{}.toRecord();
}

BattleInfoPacket::BattleInfoPacket(const PlayerBattleInfo& record, int32_t stageId, int32_t stageParam)
    : payload_(record.buildPacket(stageId, stageParam)), complete_(true) {}

uint16_t BattleInfoPacket::Serialize(uint8_t* destination, uint16_t capacity) const {
    if (destination == nullptr || capacity < kSize) return 0;
    std::memcpy(destination, &payload_, kSize);
    return kSize;
}

bool BattleInfoPacket::Deserialize(const uint8_t* source, uint16_t length) {
    // A longer source is accepted and its extra bytes are ignored; a refused one leaves the
    // payload and complete_ as they were.
    if (source == nullptr || length < kSize) return false;
    std::memcpy(&payload_, source, kSize);
    complete_ = true;
    return true;
}
