#pragma once
// Byte layout of the versus payload of the battle-information packet (696 bytes), the player record
// that travels to the peer. The host's player-setup record (message 1) is the C interface's
// BattlePlayerSetupRecord. Plain structs without engine dependencies, so that the data tools and the
// test host write exactly what the engine reads. Both records are copied as native structs: the
// engine targets little-endian machines only.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "battle_core_messages.h"

static_assert(std::endian::native == std::endian::little, "the player records are little-endian");

namespace PlayerSetupLayout {

inline constexpr int kSkillCount = BATTLE_SETUP_CARD_COUNT;
inline constexpr int kCustomizeItemCount = BATTLE_SETUP_EXTRA_COUNT;
inline constexpr int kRecordStatPairCount = 29;
inline constexpr int kSecondEffectPairCount = 3;
inline constexpr int kSkillNameSize = 16;

// One bonus of the record stats: a flat value and a percent value.
struct StatPair {
    float flat;
    float percent;
};
static_assert(sizeof(StatPair) == 8);

// A skill as the versus payload carries it: 35 bytes of the skill and one byte of padding.
struct SkillRecord {
    int32_t id;
    int32_t cost;
    uint8_t flag;
    uint8_t padding9[3];
    int32_t buffId;
    uint8_t hostByteA;
    uint8_t hostByteB;
    uint8_t category;
    char name[kSkillNameSize];
    uint8_t padding35;
};
static_assert(sizeof(SkillRecord) == 36);
static_assert(offsetof(SkillRecord, flag) == 8);
static_assert(offsetof(SkillRecord, buffId) == 12);
static_assert(offsetof(SkillRecord, hostByteA) == 16);
static_assert(offsetof(SkillRecord, category) == 18);
static_assert(offsetof(SkillRecord, name) == 19);

// The versus payload: the part of a player record that travels to the peer, plus the stage the
// sending side chose.
struct VersusPayload {
    int32_t characterId;
    int32_t modelVariant;
    int32_t attribute;  // sign-extended from the record's byte
    int32_t recordType;
    int32_t buffValue;
    int32_t stageId;
    int32_t stageSubId;
    int32_t randomSeed;
    float hp;
    float maxHp;
    int16_t specialDamageBonus;
    int16_t teamValue;
    int32_t skillSlotCount;
    StatPair recordStats[kRecordStatPairCount];
    StatPair secondEffectValues[kSecondEffectPairCount];
    SkillRecord skills[kSkillCount];
    int32_t customizeItems[kCustomizeItemCount];
};
static_assert(sizeof(VersusPayload) == 696);
static_assert(offsetof(VersusPayload, stageId) == 20);
static_assert(offsetof(VersusPayload, randomSeed) == 28);
static_assert(offsetof(VersusPayload, specialDamageBonus) == 40);
static_assert(offsetof(VersusPayload, teamValue) == 42);
static_assert(offsetof(VersusPayload, skillSlotCount) == 44);
static_assert(offsetof(VersusPayload, recordStats) == 48);
static_assert(offsetof(VersusPayload, secondEffectValues) == 280);
static_assert(offsetof(VersusPayload, skills) == 304);
static_assert(offsetof(VersusPayload, customizeItems) == 628);

}  // namespace PlayerSetupLayout
