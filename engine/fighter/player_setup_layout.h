#pragma once
// Byte layouts of the two player records that cross the engine's edge: the host's player-setup
// record (message 1, 512 bytes) and the versus payload of the battle-information packet (696 bytes).
// Plain structs without engine dependencies, so that the data tools and the test host write exactly
// what the engine reads. Both records are copied as native structs: the engine targets
// little-endian machines only.
#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the player records are little-endian");

namespace PlayerSetupLayout {

inline constexpr int kSkillCount = 9;
inline constexpr int kCustomizeItemCount = 17;
inline constexpr int kRecordStatPairCount = 29;
inline constexpr int kSecondEffectPairCount = 3;
inline constexpr int kSkillNameSize = 16;

// One bonus of the record stats: a flat value and a percent value.
struct StatPair {
    float flat;
    float percent;
};
static_assert(sizeof(StatPair) == 8);

// One skill entry of the setup record. The name is a pointer into the host's memory (0: none).
struct HostSkillEntry {
    int32_t id;
    int32_t reserved;
    uint64_t name;
    int32_t cost;
    int32_t hostByteA;
    int32_t hostByteB;
    int32_t flag;
    int32_t category;
    int32_t buffId;
};
static_assert(sizeof(HostSkillEntry) == 40);
static_assert(offsetof(HostSkillEntry, name) == 8);
static_assert(offsetof(HostSkillEntry, cost) == 16);
static_assert(offsetof(HostSkillEntry, buffId) == 36);

// The player-setup record. The three text fields are pointers into the host's memory (0: none).
struct SetupRecord {
    int32_t playerIndex;
    int32_t characterId;
    int32_t modelVariant;
    int32_t attribute;  // the low byte counts
    int32_t cpuManagementGroup;
    int32_t cpuActionSet;
    int32_t recordType;
    int32_t buffValue;
    float hp;
    float maxHp;
    int32_t specialDamageBonus;
    int32_t teamValue;
    int32_t skillSlotCount;
    int32_t reserved52;
    uint64_t name;
    uint64_t effectText;        // JSON effect text of the record stats
    uint64_t secondEffectText;  // JSON effect text of the second table
    HostSkillEntry skills[kSkillCount];
    int32_t customizeItems[kCustomizeItemCount];
    uint8_t reserved508[4];
};
static_assert(sizeof(SetupRecord) == 512);
static_assert(offsetof(SetupRecord, characterId) == 4);
static_assert(offsetof(SetupRecord, cpuManagementGroup) == 16);
static_assert(offsetof(SetupRecord, cpuActionSet) == 20);
static_assert(offsetof(SetupRecord, recordType) == 24);
static_assert(offsetof(SetupRecord, hp) == 32);
static_assert(offsetof(SetupRecord, skillSlotCount) == 48);
static_assert(offsetof(SetupRecord, name) == 56);
static_assert(offsetof(SetupRecord, effectText) == 64);
static_assert(offsetof(SetupRecord, secondEffectText) == 72);
static_assert(offsetof(SetupRecord, skills) == 80);
static_assert(offsetof(SetupRecord, customizeItems) == 440);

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
