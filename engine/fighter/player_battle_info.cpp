/*
 * Copies a setup payload into a fixed-size record, then unpacks that record into a player's battle
 * info through range-checked reads. Nothing here reports failure: a rejected payload or offset
 * just yields default or zero values.
 */
#include "fighter/player_battle_info.h"

#include <cstring>

PlayerSetupRecord PlayerSetupRecord::fromPayload(const void* data, uint32_t size) {
    PlayerSetupRecord record;
    // A null or short payload leaves the record as constructed, never partly filled; bytes past
    // kSize are ignored.
    if (data != nullptr && size >= kSize) std::memcpy(record.bytes.data(), data, kSize);
    return record;
}

int32_t PlayerSetupRecord::readInt32(uint32_t offset) const {
    if (offset > kSize - sizeof(int32_t)) return 0;
    int32_t value = 0;
    // memcpy allows unaligned offsets; the bytes are taken in host order.
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

float PlayerSetupRecord::readFloat(uint32_t offset) const {
    if (offset > kSize - sizeof(float)) return 0.0f;
    float value = 0.0f;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

void PlayerBattleInfo::applySetup(const PlayerSetupRecord& record) {
    characterId = record.readInt32(PlayerSetupRecord::kCharacterIdOffset);
    modelVariant = record.readInt32(PlayerSetupRecord::kModelVariantOffset);
    // Only the low byte survives, read as signed: 0x1FF becomes 0xFF, stored as -1.
    attribute = static_cast<int8_t>(record.readInt32(PlayerSetupRecord::kAttributeOffset) & 0xFF);
    recordType = record.readInt32(PlayerSetupRecord::kRecordTypeOffset);
    buffValue = record.readInt32(PlayerSetupRecord::kBuffValueOffset);
    hp = record.readFloat(PlayerSetupRecord::kHpOffset);
    maxHp = record.readFloat(PlayerSetupRecord::kMaxHpOffset);
    specialDamageBonus = record.readInt32(PlayerSetupRecord::kSpecialDamageBonusOffset);
    teamValue = record.readInt32(PlayerSetupRecord::kTeamValueOffset);
    skillSlotCount = record.readInt32(PlayerSetupRecord::kSkillSlotCountOffset);
    for (int i = 0; i < kCustomizeItemCount; ++i) {
        // Items are packed four bytes apart, so item 2 starts 8 bytes in.
        customizeItems[i] =
            record.readInt32(PlayerSetupRecord::kCustomizeItemsOffset + static_cast<uint32_t>(i) * 4);
    }
}
