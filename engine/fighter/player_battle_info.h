#pragma once
// One player's record before and between fights: who plays, with which character, and how the
// fighter is driven. Filled from the host's player-setup message or from the versus peer.
#include <array>
#include <cstdint>
#include <string>

// The host's 512-byte player-setup record (message 1), held as a copy so that every read stays
// inside it.
struct PlayerSetupRecord {
    static constexpr uint32_t kSize = 512;

    static constexpr uint32_t kPlayerIndexOffset = 0;
    static constexpr uint32_t kCharacterIdOffset = 4;
    static constexpr uint32_t kModelVariantOffset = 8;
    static constexpr uint32_t kAttributeOffset = 12;
    static constexpr uint32_t kCpuManagementGroupOffset = 16;
    static constexpr uint32_t kCpuActionSetOffset = 20;
    static constexpr uint32_t kRecordTypeOffset = 24;
    static constexpr uint32_t kBuffValueOffset = 28;
    static constexpr uint32_t kHpOffset = 32;
    static constexpr uint32_t kMaxHpOffset = 36;
    static constexpr uint32_t kSpecialDamageBonusOffset = 40;
    static constexpr uint32_t kTeamValueOffset = 44;
    static constexpr uint32_t kSkillSlotCountOffset = 48;
    static constexpr uint32_t kCustomizeItemsOffset = 440;

    // A copy of the payload when it holds a whole record; an all-zero record otherwise.
    static PlayerSetupRecord fromPayload(const void* data, uint32_t size);

    // Little-endian reads; an offset that does not fit answers 0.
    int32_t readInt32(uint32_t offset) const;
    float readFloat(uint32_t offset) const;

    int32_t playerIndex() const { return readInt32(kPlayerIndexOffset); }
    int32_t cpuManagementGroup() const { return readInt32(kCpuManagementGroupOffset); }
    int32_t cpuActionSet() const { return readInt32(kCpuActionSetOffset); }

    std::array<uint8_t, kSize> bytes{};
};

class PlayerBattleInfo {
public:
    // Input kinds: how the fighter is driven.
    static constexpr int32_t kInputHost = 0;
    static constexpr int32_t kInputCpu = 1;
    static constexpr int32_t kInputVersusSender = 2;
    static constexpr int32_t kInputVersusReceiver = 3;
    static constexpr int32_t kInputHostAlt = 4;
    static constexpr int32_t kInputCpuAlt = 5;

    static constexpr int kCustomizeItemCount = 17;

    // Fills the record's fields from the setup record. The player index and the CPU fields are the
    // network game manager's to read; they are not taken here.
    void applySetup(const PlayerSetupRecord& record);

    int32_t inputKind = kInputHost;
    int32_t cpuManagementGroup = 0;  // -1: none
    int32_t cpuActionSet = 0;
    int32_t characterId = -1;  // -1: no character
    int8_t attribute = 0;
    int32_t recordType = 1;
    int32_t modelVariant = 0;
    int32_t buffValue = 0;
    int32_t teamValue = 1;
    std::string name;
    float hp = 400.0f;
    float maxHp = 400.0f;
    int32_t skillSlotCount = 3;
    int32_t randomSeed = 0;
    int32_t specialDamageBonus = 0;
    bool shuffleFlag = true;
    int32_t fixedHand = 0;
    bool refillHp = false;
    std::array<int32_t, kCustomizeItemCount> customizeItems{};
};
